/*
 * Assembles the bird issue as one nested value: pictures go into articles, articles into sections,
 * and sections into the returned issue. The form given to an article corresponds to one of the
 * call operators of ArticleLayout, and that operator decides which of the article's other fields
 * reach the page. The locals exist so that a value can be named before the final expression uses
 * it.
 */
#include "sample/issues/Issues.h"

#include "sample/art/Highlands.h"
#include "sample/art/Soundscapes.h"
#include "sample/art/StillLifes.h"
#include "sample/art/Waters.h"

namespace quillo::sample {

Issue birdsIssue()
{
    const Article opener{.kicker = "臺南・七股",
                         .title = "冬天的客人",
                         .summary = "黑面琵鷺回到曾文溪口",
                         .body = "東北季風一起，牠們便從朝鮮半島外海的小島南下。黃昏時走進淺水，把湯匙般的長"
                                 "嘴左右掃動，靠觸覺找魚。",
                         .position = Position{23.0560, 120.0500},
                         .scene = lagoon(dawn),
                         .form = Opener{.music = [] { return surf(); }}};
    const Picture magpie{"臺灣藍鵲", "臺灣特有種，尾羽約占身長的三分之二，常排成一列飛過山谷。",
                         portrait("blue-magpie", 0xEFC9A0)};
    // Named because the guide uses it twice, as its scene and as the second picture of its
    // gallery.
    const Picture barbet{"五色鳥", "叫聲像在敲木魚，又穿得一身花，因此有個外號叫「花和尚」。",
                         portrait("barbet", 0xEAB4A4)};
    const Article guide{.kicker = "野鳥圖鑑",
                        .title = "先認識這四位",
                        .summary = "從公園到河口",
                        .body = "臺灣位在東亞候鳥遷徙的路線上，又有從海岸到高山的各種棲地，記錄過的鳥類超過六"
                                "百種。不必走遠，從窗外的那棵樹開始就好。",
                        .scene = barbet.drawing,
                        .form =
                            Gallery{{magpie,
                                     barbet,
                                     {"綠繡眼", "戴著白眼圈的小個子，成群在行道樹間跳躍，愛吃花蜜與漿果。",
                                      portrait("white-eye", 0xA9CCC4)},
                                     {"黑面琵鷺", "全球半數以上在臺灣度冬。春天北返之前，會換上金黃的飾羽。",
                                      portrait("spoonbill", 0x6F9CBC)}}}};
    // The second part of the Story is its recording. With one present, the layout prints the
    // caption beside a sound button; without it, the caption would not appear on the page.
    const Article family{
        .kicker = "臺北・陽明山",
        .title = "長尾山娘",
        .summary = "一家人一起帶孩子",
        .body = "先是一陣粗啞的叫聲，接著一隻、兩隻、五六隻，拖著長尾巴依序滑過林梢。賞鳥的人把這個場面叫作「"
                "長尾陣」。\n"
                "臺灣藍鵲以家族為單位生活。繁殖季裡，往年出生的哥哥姊姊會留下來幫忙餵雛、守巢。牠們護幼心切，"
                "春夏之交經過巢樹下，請放輕腳步，繞一點路。",
        .caption = "聽林間的鳥鳴",
        .position = Position{25.1560, 121.5470},
        .scene = blossomBranch(),
        .form = Story{{"清晨的樹林", "日出後的兩三個小時，是鳥兒最活躍的時候。", cloudForest(morning)},
                      [] { return birdsong(); }}};
    // Designated initialisers have to follow the order in which Issue declares its fields, and a
    // field left out keeps its default. The section lists set the reading order, so family comes
    // before guide although it is built after it.
    return {.id = ids::birds,
            .name = "飛羽",
            .latinName = "WILD BIRDS",
            .theme = "有翅膀的鄰居",
            .motto = "先聽見\n然後才看見",
            .date = 20240201,
            .accent = 0x2B55B4,
            .deep = 0x16304A,
            .mastheadColor = 0x1C3464,
            .cover = blossomBranch(),
            .sections = {{"濕地", "河口的冬候鳥。", {opener}}, {"山林", "身邊的野鳥。", {family, guide}}},
            .furtherReading = {ids::sea, ids::mountains}};
}

} // namespace quillo::sample
