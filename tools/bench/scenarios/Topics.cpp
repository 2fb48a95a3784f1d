/*
 * Times how long the topic panel takes to open and to search over a 300-spread book, and takes the
 * peak memory of scrolling through it. One panel serves the whole scenario: it is prepared while
 * hidden, then opened, scrolled and searched, so each step builds on the state that the one before
 * it left. The scenario registers itself while the program's globals are initialised.
 */
#include "bench/FrameTimes.h"
#include "bench/LongBook.h"
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "display/Stage.h"
#include "pictures/Picture.h"
#include "topic/TopicItemContainer.h"
#include "topic/TopicPanel.h"

namespace quillo::bench {

namespace {

constexpr double promptEnough = 100;
constexpr double mostMiB = 400;

/// From the start of `change` until the frame that shows it.
double millisecondsToShow(const std::function<void()>& change)
{
    FrameTimes frames;
    return millisecondsFor([&] { frames.record(change, [] { return true; }); });
}

/// Shows one screenful after another, each until all of its thumbnails are there.
void scrollThrough(const TopicPanel& panel)
{
    QQuickItem* view = panel.part("view");
    // The part that does not fit in the view is also the largest offset. With content 2500 high
    // and a view of 1000, y takes 0, 1000 and 2000, and the clamp below turns the last into 1500,
    // so the end is reached without overshooting.
    const QSizeF hidden = panel.part("topicItemContainer")->size() - view->size();
    for (qreal x = 0; x < hidden.width() + view->width(); x += view->width()) {
        for (qreal y = 0; y < hidden.height() + view->height(); y += view->height()) {
            millisecondsToShow([&] {
                view->setProperty("contentX", std::min(x, hidden.width()));
                view->setProperty("contentY", std::min(y, hidden.height()));
            });
            // A frame can be shown before its thumbnails have arrived, hence this second wait.
            runUntil([&] {
                return std::ranges::all_of(descendants<Picture>(view),
                                           [](const Picture* shown) { return shown->picture() != nullptr; });
            });
            stage()->grab();
        }
    }
}

void measure()
{
    const LongBook book(300);
    showStage();
    TopicPanel panel;
    panel.setVisible(false);
    panel.setSize(stage()->size());
    addChild(stage(), &panel);

    // The book has been made by now, so a passing peak from making it does not count.
    resetPeakMemory();
    book.select();
    OpenBook open;
    panel.refresh();
    // An empty change just waits for a frame, which keeps the work of refresh() out of the opening
    // time.
    millisecondsToShow([] {});

    const double opening = millisecondsToShow([&] {
        open.view().setVisible(false);
        panel.setVisible(true);
    });
    report({.label = "opening it on 300 spreads", .value = opening, .unit = "ms", .limit = promptEnough});

    scrollThrough(panel);
    report({.label = "peak, through 600 full-size thumbnails",
            .value = peakMemoryMiB(),
            .unit = "MiB",
            .limit = mostMiB});

    // Every run starts from a panel where every thumbnail matches, so that each one changes every thumbnail.
    QQuickItem* keyword = panel.part("txtKeyword");
    // Keeps the fastest of three runs, the one that other work on the machine disturbed least.
    double searching = qInf();
    for (int run = 0; run < 3; ++run) {
        keyword->setProperty("text", QString());
        millisecondsToShow([&] { panel.search(); });
        keyword->setProperty("text", "沒有這個詞");
        searching = std::min(searching, millisecondsToShow([&] { panel.search(); }));
        // A search that did nothing would otherwise pass for a very fast one.
        require(panel.part<TopicItemContainer>("topicItemContainer")->isUnmatched(),
                "The search did not run");
    }
    report({.label = "a search of every spread", .value = searching, .unit = "ms", .limit = promptEnough});
}

[[maybe_unused]] const bool added =
    addScenario({"topics", "the topic panel over a long book", measure, true});

} // namespace

} // namespace quillo::bench
