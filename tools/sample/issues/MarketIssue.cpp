/*
 * Assembles the night market issue from three articles in two sections. An opener and a story
 * share the first section, and a gallery of four dishes fills the second. One scene,
 * nightMarket(), serves the opener, the story and the cover.
 */
#include "sample/issues/Issues.h"

#include "sample/art/Lanterns.h"
#include "sample/art/Soundscapes.h"
#include "sample/art/StillLifes.h"
#include "sample/art/Towns.h"

namespace quillo::sample {

Issue marketIssue()
{
    const Article opener{
        .kicker = "臺北・寧夏",
        .title = "天黑才開張",
        .summary = "一條馬路，擺成一張長餐桌",
        .body = "傍晚五點，攤車一輛輛推上街。燈泡亮了，鐵板熱了，白天各忙各的人，此刻都擠在同一排板凳上。",
        .position = Position{25.0560, 121.5153},
        .scene = nightMarket(),
        .form = Opener{.music = [] { return zither(18); }}};
    const Picture bun{"刈包", "鬆軟的麵皮夾進滷肉、酸菜、花生粉與香菜，又叫「虎咬豬」。",
                      portrait("gua-bao", 0xE8B45C)};
    // Four pictures fill the gallery spread, two to a page, and a fifth would fall beyond the
    // right page. That layout prints neither summary nor position, so leaving out the position
    // costs nothing there.
    const Article menu{
        .kicker = "小吃圖鑑",
        .title = "邊走邊吃",
        .summary = "一鹹三甜的散步菜單",
        .body = "逛夜市的訣竅是結伴：每樣只買一份，大家分著吃，才走得到街尾。先鹹後甜，最後留一隻手拿飲料。",
        .scene = bun.drawing,
        .form = Gallery{{bun,
                         {"糖葫蘆", "小番茄裹上滾燙的糖漿，放涼以後，咬下去會喀啦一聲。",
                          portrait("candied-fruit", 0xA9C8B0)},
                         {"芒果冰", "夏季限定。愛文芒果切成大塊，堆在剉冰上，再淋一圈煉乳。",
                          portrait("mango-ice", 0x84B8CC)},
                         {"珍珠奶茶", "一九八〇年代誕生於臺灣的茶飲店，點的時候要說甜度和冰塊。",
                          portrait("bubble-tea", 0xE6A090)}}}};
    // This Story has an inset picture but no recording, so the layout returns before it adds the
    // sound button. No caption is set because the Story layout prints it only beside that button.
    const Article origins{
        .kicker = "基隆・廟口",
        .title = "從廟埕開始",
        .summary = "有香火的地方，就有爐火",
        .body = "許多夜市的起點是一座廟。進香的人多了，挑著擔子的小販便在廟前歇腳；擔子變成攤車，攤車又傳給了"
                "下一代。基隆的奠濟宮、士林的慈諴宮，門前都是這樣熱鬧起來的。\n"
                "中南部還有流動的夜市，每星期固定幾天出現在空地上。深夜收攤，地一掃，又像什麼都沒發生過。",
        .position = Position{25.1283, 121.7431},
        .scene = nightMarket(),
        .form = Story{{"打烊以前", "街屋的燈還亮著，宵夜才正要開始。", shopHouses(night)}}};
    return {.id = ids::market,
            .name = "夜市",
            .latinName = "NIGHT MARKET",
            .theme = "越夜越有味",
            .motto = "跟著香味走\n就不會迷路",
            .date = 20240801,
            .accent = 0xD2542A,
            .deep = 0x22122C,
            .cover = nightMarket(),
            .sections = {{"開市", "夜市的一晚與它的來歷。", {opener, origins}},
                         {"小吃", "四樣經典小吃。", {menu}}},
            .furtherReading = {ids::streets, ids::tea}};
}

} // namespace quillo::sample
