/*
 * Assembles the mountain issue from three sections, each built by its own helper so that
 * coordinates and articles stay local to the place they describe. The public function calls the
 * helpers in reading order and adds the cover, colours and links to other issues. Scenes are asked
 * for by light, so one mountain or lake can appear at several times of day without separate
 * artwork.
 */
#include "sample/issues/Issues.h"

#include "sample/art/Heavens.h"
#include "sample/art/Highlands.h"
#include "sample/art/Soundscapes.h"

namespace quillo::sample {

namespace {

Section yushan()
{
    // Shared by both articles, so that a change to the peak moves them together.
    constexpr Position peak{23.4700, 120.9573};
    const Article opener{.kicker = "南投・玉山",
                         .title = "雲海之上",
                         .summary = "在島嶼最高的地方等天亮",
                         .body = "凌晨三點，頭燈在碎石坡上連成一條細線。再過兩個多小時，太陽會從中央山脈背後"
                                 "升起，把腳下的雲染成一片海。",
                         .position = peak,
                         .scene = summit(dawn),
                         .form = Opener{.music = [] { return zither(4); }}};
    // The slideshow layout takes its pictures from the slides and uses the first of them, dawn, as
    // the look of the exhibit. The dusk scene named here is not read by that layout. The three
    // facts share the column under the prose in equal thirds.
    const Article day{
        .kicker = "玉山主峰",
        .title = "一座山的一天",
        .summary = "同一面岩壁，四種顏色",
        .body =
            "從塔塔加登山口出發，步道沿著楠梓仙溪上游的山腰緩緩上升。鐵杉之後是筆直的冷杉；過了排雲山莊，樹愈"
            "長愈矮，最後只剩玉山圓柏伏在風裡。\n"
            "峰頂的岩層原是海底的泥沙。數百萬年來，菲律賓海板塊與歐亞板塊互相推擠，把它們抬到將近四千公尺的高"
            "空。清晨它是玫瑰色的，正午轉為灰白，傍晚又燒成橘紅；入夜以後，只剩一道深色的輪廓。",
        .facts = {{"3,952", "主峰海拔（公尺）"}, {"10.9", "單程步道（公里）"}, {"1985", "國家公園成立"}},
        .caption = "黎明、正午、黃昏與月夜",
        .position = peak,
        .scene = summit(dusk),
        .form = Slideshow{{summit(dawn), summit(noon), summit(dusk), summit(night)}}};
    return {"玉山", "登上海拔 3,952 公尺的島嶼屋脊。", {opener, day}};
}

Section alishan()
{
    // Has a recording, so its caption is printed as the label beside the sound button.
    const Article forest{.kicker = "嘉義・阿里山",
                         .title = "霧中的巨木",
                         .summary = "紅檜用一千年長成一座塔",
                         .body = "午後，谷風把水氣推上山坡，在海拔兩千公尺上下凝成濃霧。這條終年潮濕的帶子叫"
                                 "作霧林帶，是紅檜與臺灣扁柏的家。\n"
                                 "檜木長得極慢，年輪細得要用放大鏡才數得清。老樹倒下以後，種子就在它覆滿苔蘚"
                                 "的身上發芽。阿里山的「三代木」，便是這樣一代疊著一代長起來的。",
                         .caption = "聽森林的早晨",
                         .position = Position{23.5170, 120.8090},
                         .scene = cloudForest(morning),
                         .form = Story{{"山腰的茶園", "同一片雲霧往下走，便滋養了石棹與隙頂一帶的高山烏龍。",
                                        teaTerraces(morning)},
                                       [] { return birdsong(); }}};
    // The film layout calls its sound track with a length in seconds. std::bind_front fixes the
    // first argument of zither at 9 and leaves that length open, which a lambda without
    // parameters, as used for the openers, could not do.
    const Article railway{
        .kicker = "阿里山林業鐵路",
        .title = "開往雲端的火車",
        .summary = "一張車票，穿過三種森林",
        .body = "小火車從海拔三十公尺的嘉義出發。窗外先是龍眼與檳榔，接著是樟樹和竹林，等到空氣涼了下來，柳杉"
                "與檜木已經站在軌道兩旁。\n"
                "為了爬上這樣陡的山，鐵道在獨立山盤旋三圈，乘客會從不同的高度，一再望見腳下的樟腦寮車站。再往"
                "上，連轉彎的餘地也沒有了，列車只好一進一退，走成「之」字形。當地人說，這是火車在碰壁。",
        .facts = {{"1912", "通車至二萬平"}, {"762", "軌距（公釐）"}, {"2,216", "阿里山站海拔（公尺）"}},
        .caption = "影片｜列車駛過木棧橋",
        .position = Position{23.5100, 120.8043},
        .scene = forestRailway(morning),
        .form = Film{publishing::ClipFormat::Mp4, std::bind_front(zither, 9)}};
    return {"阿里山", "搭百年小火車，走進檜木與雲霧。", {forest, railway}};
}

Section centralRange()
{
    // One point for the two lake articles; the article on stars below has a position of its own.
    constexpr Position shore{23.2934, 121.0340};
    const Article opener{
        .kicker = "臺東・嘉明湖",
        .title = "月亮的鏡子",
        .summary = "三千三百公尺高處的一池天空",
        .body =
            "沒有溪流注入，湖水卻終年不乾。布農族人叫它月亮的鏡子；走了兩天山路的人，則喜歡叫它天使的眼淚。",
        .position = shore,
        .scene = alpineLake(noon),
        .form = Opener{.music = [] { return zither(12); }}};
    // The Story form is given only its inset here. The recording stays empty, which leaves the
    // lower left of the spread without a sound button or caption.
    const Article sambar{
        .kicker = "高山草原",
        .title = "水鹿來的時候",
        .summary = "黃昏以後，湖就還給牠們",
        .body =
            "遠看像草皮的山坡，其實是玉山箭竹。在森林裡，它可以高過人頭；到了迎風的稜線上，就只長到膝蓋。\n"
            "天色一暗，臺灣水鹿便從冷杉林裡走出來喝水。牠是島上最大的原生草食動物，公鹿的角每年脫落，再重新長"
            "出。遇見牠時，請關小頭燈，留在原地，也別留下任何食物。",
        .position = shore,
        .scene = alpineLake(dusk),
        .form = Story{
            {"湖上的月光", "橢圓形的湖盆曾被認為是隕石坑，如今多數研究指向冰河的刻蝕。", alpineLake(night)}}};
    const Article stars{
        .kicker = "南投・合歡山",
        .title = "把夜還給星星",
        .summary = "臺灣第一座國際暗空公園",
        .body = "從鳶峰到武嶺，沿路的燈一盞盞調暗。夏夜裡，銀河從南方的稜線升起，亮得像一道不肯散去的山嵐。",
        .position = Position{24.1374, 121.2760},
        .scene = milkyWay(),
        .form = Opener{.music = [] { return zither(21); }}};
    return {"中央山脈", "高山湖泊、水鹿，與沒有光害的夜。", {opener, sambar, stars}};
}

} // namespace

// Cover and frontispiece show the same summit in two lights. The ids in furtherReading have to be
// those that the other builders set as their own id.
Issue mountainsIssue()
{
    return {.id = ids::mountains,
            .name = "山嵐",
            .latinName = "MOUNTAIN MIST",
            .theme = "走進三千公尺的島",
            .motto = "雲在腳下成海\n山在心裡成島",
            .date = 20241001,
            .accent = 0xC8502E,
            .deep = 0x18253F,
            .cover = summit(dawn),
            .frontispiece = summit(night),
            .sections = {yushan(), alishan(), centralRange()},
            .furtherReading = {ids::streets, ids::stars}};
}

} // namespace quillo::sample
