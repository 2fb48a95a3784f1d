/*
 * Assembles the old streets issue from three sections, one helper for each place. Between them
 * they use most of the article forms: openers, a slideshow, an animation, a choice and a gallery.
 * The helpers are independent of one another; the public function puts them in reading order and
 * adds the cover, frontispiece, colours and links.
 */
#include "sample/issues/Issues.h"

#include "sample/art/Lanterns.h"
#include "sample/art/Soundscapes.h"
#include "sample/art/StillLifes.h"
#include "sample/art/Towns.h"
#include "sample/art/WishingLantern.h"

namespace quillo::sample {

namespace {

Section jiufen()
{
    // Used by both articles of the section, so they mark the same spot.
    constexpr Position steps{25.1086, 121.8436};
    const Article opener{
        .kicker = "新北・九份",
        .title = "山城點燈",
        .summary = "金礦挖完了，黃昏還是金色的",
        .body =
            "海面的光一暗，豎崎路的燈籠就一階一階亮了上來。茶館推開木窗，水正好滾了，遠處的漁火也剛剛點起。",
        .position = steps,
        .scene = hillTown(dusk),
        .form = Opener{.music = [] { return zither(2); }}};
    // The slides follow the day from morning to night, and the first is the look of the exhibit
    // before it is played. The slideshow layout does not read the night scene set here.
    const Article day{
        .kicker = "九份",
        .title = "石階上的日與夜",
        .summary = "這一家的屋頂，是那一家的前院",
        .body =
            "相傳山上最早只有九戶人家，下山採買總要備齊九份，地名就這樣叫開了。一八九〇年代，人們循著基隆河的"
            "砂金溯流而上，找到了礦脈，寂靜的山坡轉眼擠滿礦工、酒樓與戲院。\n"
            "這裡多雨，屋頂鋪上油毛氈，再刷一層柏油，黑壓壓地順著山勢疊下去。礦坑收了以後，山城沉睡了將近二十"
            "年，直到電影與旅人重新找到它。想看它原來的樣子，不妨住上一晚，等清晨的第一班公車來之前出門。",
        .facts = {{"1893", "發現金礦礦脈"}, {"1934", "昇平戲院前身落成"}, {"1971", "礦山結束開採"}},
        .caption = "從清晨到深夜的山城",
        .position = steps,
        .scene = hillTown(night),
        .form = Slideshow{{hillTown(morning), hillTown(noon), hillTown(dusk), hillTown(night)}}};
    return {"九份", "面海的山城，石階、茶館與紅燈籠。", {opener, day}};
}

Section pingxi()
{
    const Article opener{
        .kicker = "新北・平溪",
        .title = "寫給天空的信",
        .summary = "元宵夜，整座山谷一起抬頭",
        .body =
            "四面紙，一圈竹框，一小團火。數到三一起放手，幾百個心願便搖搖晃晃地越過屋簷，往稜線那一頭飛去。",
        .position = Position{25.0257, 121.7384},
        .scene = lanternValley(210),
        .form = Opener{.music = [] { return zither(7); }}};
    // The form holds the function wishingLantern, not its result, so the movie is made by whoever
    // calls it. The layout takes the preview from the scene instead, which means that the still
    // picture and the movie are separate drawings and have to be kept alike by hand.
    const Article wish{
        .kicker = "十分老街",
        .title = "放一盞天燈",
        .summary = "最早的願望只有兩個字：平安",
        .body =
            "老一輩說，從前山區常有盜匪，村民入冬後便躲進山裡。等到危險過去，留守的人放起天燈，山上的家人看見"
            "了，就知道可以回家。\n"
            "後來運煤的鐵道穿街而過，礦業興起又落幕，報平安的燈卻留了下來，成了祈福的習俗。只是飛上去的，終究"
            "會落回山林。如今有人上山撿拾燈紙，也有人研發能在空中燃盡的天燈。在這一頁放的，則一盞也不必撿。",
        .facts = {{"1921", "運煤鐵道全線完工"}, {"12.9", "平溪線全長（公里）"}, {"7", "沿線車站（座）"}},
        .caption = "動畫｜開始之後，輕點天燈換一個願望",
        .position = Position{25.0411, 121.7752},
        .scene = lanternValley(40),
        .form = Animation{wishingLantern}};
    return {"平溪", "沿著運煤鐵道，去放一盞天燈。", {opener, wish}};
}

Section dadaocheng()
{
    // Shared by all three articles below.
    constexpr Position street{25.0560, 121.5100};
    const Article opener{.kicker = "臺北・大稻埕",
                         .title = "亭仔腳下",
                         .summary = "一條聞得到茶香與藥香的街",
                         .body = "淡水開港之後，茶葉從這裡的碼頭運往世界。商人把賺來的錢砌成一面面立面，再把"
                                 "一樓讓出來，給路人遮陽躲雨。",
                         .position = street,
                         .scene = shopHouses(dawn),
                         .form = Opener{.music = [] { return zither(15); }}};
    // The options differ in light as well as in façade, so switching changes the time of day too.
    // Each subject is printed on a button whose width is a share of the column: three options give
    // thirds, and a longer list leaves less room for the words.
    const Article facades{
        .kicker = "迪化街",
        .title = "抬頭讀一條街",
        .summary = "三種立面，三個時代",
        .body = "最早的店屋是閩南式的：低低的斜屋頂鋪著紅瓦，木門板一片片卸下來，就開始做生意。洋行來了以後，"
                "街上出現兩層的紅磚洋樓，開著拱窗，女兒牆上排著花瓶欄杆。\n"
                "到了一九二〇年前後，店家競相把山牆加高，用洗石子與泥塑堆出勳章和花草，人稱仿巴洛克式。仔細看"
                "，賣藥材的雕著人參，賣南北貨的刻著果實。門面雖窄，屋身卻很深，隔著天井，一進又一進。",
        .facts = {{"1851", "街上最早的店屋"}, {"1860", "淡水開港"}, {"1869", "烏龍茶直銷紐約"}},
        .caption = "選一種樣式，看看街心的那一棟",
        .position = street,
        .scene = shopHouses(noon),
        .form = Choice{{{"仿巴洛克式", "高聳的山牆與花草泥塑", shopHouses(noon, Facade::Baroque)},
                        {"洋樓式", "紅磚、拱窗與花瓶欄杆", shopHouses(dusk, Facade::Western)},
                        {"閩南式", "紅瓦斜屋頂的店屋", shopHouses(morning, Facade::Minnan)}}}};
    // A Drawing is a painter, not finished pixels, so one value can serve as the scene and as the
    // first gallery picture, and each use can render it at its own size.
    const Drawing lotus = tiles(8, 0xBFDCCB, 0xDC6478, 0x2E7A5C);
    // Exactly four tiles, two for each page of the gallery. Facts and caption are left out because
    // the gallery layout prints neither.
    const Article majolica{
        .kicker = "老屋細節",
        .title = "牆上不謝的花",
        .summary = "十五公分見方的祝福",
        .body = "二十世紀初，彩色花磚隨著商船來到臺灣。釉色得用手一格一格填上，價格不菲，所以總是貼在屋脊與門"
                "面最顯眼的地方。輕點兩下，可以放大收藏。",
        .position = street,
        .scene = lotus,
        .form = Gallery{
            {{"蓮花", "蓮與「連」同音，寓意連年有餘。粉紅配上湖水綠，是常見的配色。", lotus},
             {"菊花", "耐得住秋霜的花，祝福家中的長輩健康長壽。", tiles(14, 0x24508C, 0xF0B83C, 0x6CB49C)},
             {"牡丹", "花中之王，象徵富貴，常鑲在正廳的牆面與新娘的眠床上。",
              tiles(6, 0xF6EBCF, 0xC83A3A, 0x3E8A5A)},
             {"寶相花", "集眾花之美的想像之花。四片拼在一起，角落又開出新的一朵。",
              tiles(10, 0x1F6658, 0x7CB4E4, 0xE8D9A8)}}}};
    return {"大稻埕", "茶商的街屋，與屋簷下的花磚。", {opener, facades, majolica}};
}

} // namespace

// The sections appear in the order of these calls. The cover and the frontispiece borrow scenes
// from the first and the last of them, in lights chosen here.
Issue streetsIssue()
{
    return {.id = ids::streets,
            .name = "老街",
            .latinName = "OLD STREETS",
            .theme = "燈火亮起的地方",
            .motto = "轉過一個街角\n就是一百年",
            .date = 20240901,
            .accent = 0xBE3A2C,
            .deep = 0x2A1730,
            .cover = hillTown(dusk),
            .frontispiece = shopHouses(night),
            .sections = {jiufen(), pingxi(), dadaocheng()},
            .furtherReading = {ids::mountains, ids::market}};
}

} // namespace quillo::sample
