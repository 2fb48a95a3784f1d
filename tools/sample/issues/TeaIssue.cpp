/*
 * Assembles the tea issue from an opener, a story about making tea and a choice of four brews, in
 * two sections. Terraces illustrate the growing and making, a tea table the drinking. One oolong
 * drawing links the two parts, as it appears in the story and again among the brews.
 */
#include "sample/issues/Issues.h"

#include "sample/art/Highlands.h"
#include "sample/art/Soundscapes.h"
#include "sample/art/StillLifes.h"

namespace quillo::sample {

Issue teaIssue()
{
    // The Opener is filled by position here: first the colour of the title, then the music. Other
    // openers name only the music and keep the default colour.
    const Article opener{.kicker = "南投・鹿谷",
                         .title = "一心二葉",
                         .summary = "露水乾了，才開始採茶",
                         .body = "清明過後，春茶一夜之間抽出新芽。採茶人沿著等高線慢慢移動，指尖一折，只取最"
                                 "上面的一個芽、兩片葉。",
                         .position = Position{23.7450, 120.7530},
                         .scene = teaTerraces(morning),
                         .form = Opener{morning.near, [] { return zither(5); }}};
    const Drawing oolong = teaTable(0xDDA030, "凍頂烏龍");
    const Article making{
        .kicker = "製茶",
        .title = "茶廠不睡的夜",
        .summary = "香氣是一雙手搖出來的",
        .body =
            "茶菁先在日光下曬軟，再移進室內靜置。每隔一兩個小時，師傅就把葉子捧起來輕輕翻動，讓葉緣互相碰撞。"
            "青草味漸漸退去，花香在半夜浮了上來。\n"
            "香氣一到，立刻下鍋殺菁，把那一刻留住。接著用布巾包起，反覆揉成緊實的小球，再以文火慢慢烘焙。",
        .scene = teaTerraces(dawn),
        .form = Story{{"一壺凍頂", "茶球鋪滿壺底，沖入滾水，約一分鐘便可出湯。", oolong}}};
    // The options run from the lightest fermentation to the fullest, as the text explains. The
    // exhibit therefore opens on the first, while the scene is the second, which the choice layout
    // does not read.
    const Article colors{
        .kicker = "品茶",
        .title = "四杯茶的顏色",
        .summary = "發酵愈深，茶湯愈紅",
        .body = "綠茶、烏龍與紅茶，可以出自同一棵茶樹，差別在於讓葉子氧化多久。坪林的包種茶只輕輕發酵，湯色蜜"
                "綠，帶著蘭花香；凍頂烏龍再深一些，加上焙火，便成了金黃。\n"
                "東方美人得先讓小綠葉蟬叮過，受傷的嫩芽才會生出蜜香，泡開是明亮的琥珀色。日月潭的紅玉則完全發"
                "酵，它是緬甸大葉種與臺灣山茶的後代，尾韻裡有肉桂和薄荷。",
        .facts = {{"95°", "沖泡烏龍的水溫"}, {"60", "第一泡（秒）"}, {"18", "紅玉的臺茶編號"}},
        .caption = "選一款茶，看看它的湯色",
        .scene = oolong,
        .form = Choice{{{"包種", "蜜綠清香", teaTable(0xC6C456, "文山包種")},
                        {"凍頂", "金黃醇厚", oolong},
                        {"美人", "琥珀蜜香", teaTable(0xCC6A1E, "東方美人")},
                        {"紅玉", "朱紅明亮", teaTable(0x9E2A14, "紅玉紅茶")}}}};
    // The masthead takes the same morning colour as the title of the opener; most issues leave
    // this field at its default.
    return {.id = ids::tea,
            .name = "茶事",
            .latinName = "TEA COUNTRY",
            .theme = "從山頭到杯底",
            .motto = "一葉知山\n一盞知春",
            .date = 20240401,
            .accent = 0x4E8236,
            .deep = 0x16342C,
            .mastheadColor = morning.near,
            .cover = teaTerraces(morning),
            .sections = {{"茶山", "春茶的採摘與製作。", {opener, making}},
                         {"茶席", "認識四款臺灣茶。", {colors}}},
            .furtherReading = {ids::mountains, ids::streets}};
}

} // namespace quillo::sample
