/*
 * Measures how smoothly a collection of 2,000 items scrolls from top to bottom. The items are made
 * from the pages of the selected book, the panel is shown and drawn once, and then a tween moves
 * the list at a steady speed while frames are recorded. The result is reported against the frame
 * time of a bare scene taken before the panel exists.
 */
#include "bench/FrameTimes.h"
#include "bench/LongBook.h"
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "collection/CollectionBox.h"
#include "collection/CollectionList.h"
#include "core/Tween.h"
#include "display/Stage.h"
#include "models/CollectionDataModel.h"
#include "settings/Settings.h"

namespace quillo::bench {

namespace {

constexpr int itemCount = 2000;
// As fast as Qt Quick lets a finger fling a list.
constexpr qreal pixelsPerSecond = 2500;

/// Photographs of the selected book, with a text for every fifth item.
void fillDefaultBox()
{
    // Needs a selected book with at least one page: the pages are used in rotation, so an empty
    // list would divide by zero.
    const auto pages = BookDataModel::getInstance().dataPages();
    std::vector<std::shared_ptr<VoCollectionItem>> items;
    for (int index = 0; index < itemCount; ++index) {
        const VoPage& page = *pages->at(index % pages->size());
        const QJsonObject record{
            {"objType", index % 5 == 0 ? "text" : "image"},
            {"bookRootDir", Settings::getInstance().bookRootDir()},
            {"fileName", page.bgImgL()},
            {"subject", QStringLiteral("第 %1 項").arg(index)},
            {"description", QString("沿著海岸往南走，山與海之間只剩下一條公路。").repeated(8)}};
        items.push_back(std::make_shared<VoCollectionItem>("-1", record));
    }
    CollectionDataModel::getInstance().defaultCat()->items().assign(std::move(items));
}

void measure()
{
    const LongBook book(300);
    book.select();
    fillDefaultBox();
    showStage();
    const double bareScene = bareSceneFrameTime();

    CollectionBox panel;
    panel.setSize(stage()->size());
    addChild(stage(), &panel);
    // Recorded into an object that is thrown away, so the panel's first appearance stays out of
    // the reported times.
    FrameTimes().record([] {}, [] { return true; });
    QCoreApplication::processEvents();
    stage()->grab();

    QQuickItem* view = panel.part<CollectionList>("lstCollectionItems")->part("view");
    // The furthest that the list can scroll: content of 3,000 pixels in a view of 800 ends at
    // 2,200.
    const qreal end = view->property("contentHeight").toReal() - view->height();
    require(end > view->height(), "The box shows no tiles");
    FrameTimes frames;
    frames.record(
        [&] {
            // The time follows from the distance, so the speed stays the same however tall the
            // content is: 50,000 pixels take 20,000 ms.
            const Duration time(qRound(1000 * end / pixelsPerSecond));
            tween(view, view, time, {{"contentY", end}}, {.easing = Easing::Linear});
        },
        [&] { return view->property("contentY").toReal() == end; });
    frames.report("through 2,000 items", bareScene);
}

[[maybe_unused]] const bool added =
    addScenario({"collections", "frame times of scrolling a large box, against a bare scene", measure, true});

} // namespace

} // namespace quillo::bench
