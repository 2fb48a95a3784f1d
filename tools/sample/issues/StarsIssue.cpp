/*
 * Assembles the night sky issue from an opener, a star chart with four choices and a slideshow of
 * the moon. The last two carry no position, since they are not tied to a place. Drawings are made
 * by parameter, a constellation or a point in the lunar cycle, so the series differ only in their
 * arguments.
 */
#include "sample/issues/Issues.h"

#include "sample/art/Heavens.h"
#include "sample/art/Soundscapes.h"

namespace quillo::sample {

Issue starsIssue()
{
    const Article opener{
        .kicker = "觀星・銀河",
        .title = "銀河升起",
        .summary = "給眼睛二十分鐘適應黑暗",
        .body =
            "挑一個沒有月亮的夏夜，關掉手電筒，面向南方。那條淡淡的光帶，是上千億顆恆星，也是我們住的星系。",
        .position = Position{24.1177, 121.2372},
        .scene = milkyWay(),
        .form = Opener{.music = [] { return zither(30); }}};
    // The choice layout opens on the first option, the Big Dipper, and does not read the Orion
    // scene named here. Reordering the options therefore changes what the reader sees first.
    const Article seasons{
        .kicker = "認星",
        .title = "四季的路標",
        .summary = "每個季節，先認得一個就好",
        .body =
            "春天找北斗。把斗口兩顆星的連線延長五倍，就是北極星。夏天看南方，天蠍彎著尾巴浸在銀河裡，胸口那顆"
            "紅色的心宿二，古人稱為「大火」。\n"
            "秋夜亮星不多，仙后座的五顆星在北天排成鋸齒，格外好認。冬天則屬於獵戶：腰帶三星整整齊齊，肩上的參"
            "宿四偏紅，腳下的參宿七偏藍。獵戶升起時天蠍已經落下，所以杜甫才說「人生不相見，動如參與商」。",
        .facts = {{"88", "全天的星座"}, {"4", "星星每天早升（分鐘）"}, {"24°", "中臺灣的北極星仰角"}},
        .caption = "選一個季節，轉動星圖",
        .scene = starChart(Constellation::Orion),
        .form = Choice{{{"春", "北斗七星", starChart(Constellation::BigDipper)},
                        {"夏", "天蠍座", starChart(Constellation::Scorpius)},
                        {"秋", "仙后座", starChart(Constellation::Cassiopeia)},
                        {"冬", "獵戶座", starChart(Constellation::Orion)}}}};
    // The first argument of moon is a fraction of the cycle: 0.25 is labelled first quarter, 0.5
    // full and 0.75 last quarter. The slides start at 0.36, run to 0.87 and go on past the new
    // moon at 0.13 and 0.25. The first one also becomes the look of the exhibit.
    const Article phases{
        .kicker = "賞月",
        .title = "月有陰晴圓缺",
        .summary = "掛在天上的一本日曆",
        .body =
            "月亮自己不發光，永遠只有朝著太陽的那一半是亮的。它繞著地球走，我們看見的亮面時多時少，於是有了盈"
            "虧，也有了農曆的月份。\n"
            "初三的眉月在黃昏的西天，一會兒就落下；十五的滿月與日落同時升起，陪人一整夜；下弦月則要等到半夜。"
            "想用望遠鏡看環形山，別挑滿月。弦月時陽光斜照，明暗交界的地方，每一座山都拖著長長的影子。",
        .facts = {{"29.5", "盈虧一輪（天）"}, {"38", "平均距離（萬公里）"}, {"50", "每天晚升（分鐘）"}},
        .caption = "從月初到月底",
        .scene = moon(0.36, "盈凸月"),
        .form = Slideshow{{moon(0.36, "盈凸月"), moon(0.5, "滿月"), moon(0.75, "下弦月"), moon(0.87, "殘月"),
                           moon(0.13, "眉月"), moon(0.25, "上弦月")}}};
    return {.id = ids::stars,
            .name = "星空",
            .latinName = "NIGHT SKY",
            .theme = "今晚，抬頭看",
            .motto = "把燈關上\n宇宙就亮了",
            .date = 20240701,
            .accent = 0xB07E28,
            .deep = 0x0B1230,
            .cover = milkyWay(),
            .sections = {{"銀河與星座", "用肉眼認識四季的夜空。", {opener, seasons}},
                         {"月亮", "讀懂月相。", {phases}}},
            .furtherReading = {ids::mountains, ids::sea}};
}

} // namespace quillo::sample
