/*
 * Assembles the sea issue from an opener, a film and a story, in two sections. The sound of surf
 * runs through all three, but the film takes it in another way than the other two. The open water
 * scene serves both the whale story and the cover.
 */
#include "sample/issues/Issues.h"

#include "sample/art/Soundscapes.h"
#include "sample/art/Waters.h"

namespace quillo::sample {

Issue seaIssue()
{
    const Article opener{.kicker = "屏東・鵝鑾鼻",
                         .title = "海上的大河",
                         .summary = "黑潮從島的南端經過",
                         .body = "它從菲律賓東方北上，溫暖、清澈，陽光照進去便不再回來，看起來是近乎黑色的深"
                                 "藍。飛魚與旗魚都跟著它走。",
                         .position = Position{21.9022, 120.8526},
                         .scene = cape(noon),
                         .form = Opener{.music = [] { return surf(); }}};
    // Takes its position from the opener, which therefore has to be built first. The film receives
    // surf itself, not a lambda, because the layout calls it with the length of the clip.
    const Article waves{
        .kicker = "海岸",
        .title = "浪從哪裡來",
        .summary = "走了千里的，其實不是水",
        .body = "風吹過海面，先是皺紋般的漣漪；吹得愈久、愈遠，浪就愈高。離開風區以後，它們排成整齊的湧，可以"
                "橫越整片大洋。前進的只是能量，海水不過在原地繞了一圈。\n"
                "到了淺處，浪的底部被海床拖慢，浪頭卻還在往前，終於翻落成白色的碎浪。所以晴朗無風的日子，岸邊"
                "也可能突然湧來長浪，那是遠方的颱風先寄到的消息。看海的時候，請別背對著它。",
        .facts = {{"1883", "鵝鑾鼻燈塔啟用"}, {"21.4", "塔高（公尺）"}, {"27.2", "光程（浬）"}},
        .caption = "影片｜岬角的黃昏",
        .position = opener.position,
        .scene = cape(dusk),
        .form = Film{publishing::ClipFormat::Flv, surf}};
    // The recording is called without arguments. The lambda lets surf fall back on its default
    // length, which a plain function pointer would not carry along.
    const Article whales{
        .kicker = "花蓮外海",
        .title = "深藍裡的歌",
        .summary = "出港不久，海就深過一千公尺",
        .body = "臺灣東岸的山直接落入海中，深水離岸很近。全世界約九十種鯨豚，有三分之一曾在臺灣周邊留下紀錄，"
                "最常見的是愛旋轉跳躍的飛旋海豚。\n"
                "運氣好的春天，還能遇見路過的大翅鯨。牠的胸鰭將近身長的三分之一；雄鯨會唱很長的歌，同一片海域"
                "裡，大家唱的都是同一首。",
        .caption = "聽海浪的聲音",
        .position = Position{23.9800, 121.6800},
        .scene = openWater(),
        .form = Story{{"夜航的燈", "每座燈塔有自己的閃光節奏，船員數一數，就知道身在何處。", cape(night)},
                      [] { return surf(); }}};
    return {
        .id = ids::sea,
        .name = "黑潮",
        .latinName = "THE BLACK CURRENT",
        .theme = "島嶼身邊的深藍",
        .motto = "海不是盡頭\n是路的開始",
        .date = 20240601,
        .accent = 0x12789A,
        .deep = 0x082444,
        .cover = openWater(),
        .sections = {{"海岸", "洋流、浪與燈塔。", {opener, waves}}, {"鯨豚", "東海岸的大型住客。", {whales}}},
        .furtherReading = {ids::birds, ids::stars}};
}

} // namespace quillo::sample
