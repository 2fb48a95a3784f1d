/*
 * Runs the web engine's two uses on a stage: an AnimationHolder that plays animations from bytes,
 * and a WebView that opens pages of a local SampleService. Every page or animation fills an area
 * with a plain colour, and the tests poll the stage's pixels for it, because the engine loads and
 * draws in its own time. What must not happen is given a colour of its own, so that it would show.
 */
#include "core/Storage.h"
#include "publishing/FixtureAnimations.h"
#include "publishing/swf/SwfActions.h"
#include "service/SampleService.h"
#include "support/StageTest.h"
#include "web/AnimationHolder.h"
#include "web/WebView.h"

#include <QDeadlineTimer>

#include <csignal>

namespace quillo {
namespace {

using namespace test;
using namespace publishing;

struct Web : StageTest {
    // EXPECT, as the fatal assertions of GoogleTest return a value expression and do not compile
    // in a constructor.
    Web() { EXPECT_TRUE(service.start()); }

    static bool turns(const QPointF& point, const QColor& color)
    {
        return waitUntil([&] { return isColor(color).Matches(colorAt(point)); });
    }

    /// The engine drops the input that comes in a page's first moments, so the clicks are repeated.
    static bool turnsOnClicks(const QList<QPointF>& clicks, const QPointF& point, const QColor& color)
    {
        // Expired from the start, so the first poll that finds another colour clicks at once, and
        // later rounds follow three seconds apart. The colour is checked before each round, so the
        // clicks end when it appears; what is clicked must bear being clicked more than once.
        QDeadlineTimer again(0);
        return waitUntil([&] {
            if (isColor(color).Matches(colorAt(point)))
                return true;
            if (again.hasExpired()) {
                for (const QPointF& position : clicks) {
                    glideTo(position);
                    click(position);
                }
                again.setRemainingTime(3s);
            }
            return false;
        });
    }

    QString page(const QString& name, const QByteArray& html) const
    {
        writeFile(service.folder() + "/web/" + name, html);
        return service.rootUrl() + '/' + name;
    }

    SampleService service{Storage::instance().directory() + "/service"};
};

struct Animations : Web {
    Animations()
    {
        // At a scale of 2 the box covers 600 by 200 of the stage, so (595, 195) lies inside it and
        // (605, 100) outside.
        holder.setSize({300, 100});
        holder.setScale(2);
    }

    // Comes before the log, which is built with its address.
    AnimationHolder holder{stage()};
    EventLog log{&holder, {AnimationHolder::COMPLETE}};
};

TEST_F(Animations, FillTheirBoxTakeClicksAndAreGoneWhenStopped)
{
    holder.loadBytes(clickAnimation(Qt::red, Qt::blue));
    ASSERT_TRUE(turns({5, 5}, Qt::red));
    EXPECT_EQ(log.take().size(), 1);
    EXPECT_THAT(colorAt({595, 195}), isColor(Qt::red));
    EXPECT_THAT(colorAt({605, 100}), isColor(Qt::black));

    EXPECT_TRUE(turnsOnClicks({{550, 150}}, {5, 5}, Qt::blue));

    holder.unloadAndStop();
    // No wait here: the picture has to be gone when unloadAndStop() returns, and nothing may be
    // left over the stage to catch clicks.
    EXPECT_THAT(colorAt({5, 5}), isColor(Qt::black));
    EXPECT_EQ(stage()->itemAt({5, 5}), stage());
}

TEST_F(Animations, ReachNeitherTheNetworkNorALocalFile)
{
    const QString local = Storage::instance().directory() + "/local.swf";
    writeFile(local, clickAnimation(Qt::green));
    const QString bait = page("bait.swf", clickAnimation(Qt::green));
    // One request for variables and six for addresses, from two addresses with three targets each.
    // Either success would show green or leave a request at the service.
    QByteArray script = actions::loadVariables(bait);
    for (const QString& address : {bait, QString("file://" + local)}) {
        for (const char* target : {"_blank", "_self", "_level1"})
            script += actions::getUrl(address, target);
    }

    holder.loadBytes(scriptedAnimation(script, Qt::red));
    ASSERT_TRUE(turns({5, 5}, Qt::red));
    const QDeadlineTimer timeToTry(1500ms);
    // Waiting on a timer keeps polling for 1.5 seconds, which gives the script time to act before
    // the absence of requests is checked.
    ASSERT_TRUE(waitUntil([&] { return timeToTry.hasExpired(); }));
    EXPECT_TRUE(service.requests().isEmpty());
    EXPECT_THAT(colorAt({5, 5}), isColor(Qt::red));
}

TEST_F(Animations, OneThatIsCorruptHangsOrDiesLeavesTheHolderUsable)
{
    holder.loadBytes("CWS but nothing else that an animation has");
    EXPECT_TRUE(waitUntil([&] { return holder.isEmpty(); }));
    EXPECT_TRUE(log.isEmpty());

    holder.loadBytes(scriptedAnimation(actions::loopForever()));
    // The endless script still reports completion, so the next load meets an animation that is
    // already running.
    ASSERT_TRUE(waitUntil([&] { return !log.take().empty(); }));
    holder.loadBytes(clickAnimation(Qt::blue));
    ASSERT_TRUE(turns({5, 5}, Qt::blue));

    const pid_t renderer =
        descendants<WebFrame>(&holder).at(0)->layout()->property("renderProcessPid").toInt();
    // Guards the kill() below: a process id of 0 would send the signal to the test's whole process
    // group.
    ASSERT_GT(renderer, 0);
    kill(renderer, SIGKILL);
    EXPECT_TRUE(waitUntil([&] { return holder.isEmpty(); }));
}

TEST_F(Web, AViewGoesToWebPagesOnly)
{
    const QString local = Storage::instance().directory() + "/local.html";
    writeFile(local, "<body bgcolor=red>");
    const QString second = page("second.html", "<body bgcolor=blue>");
    // The links are blocks 100 high, so clicks at y 50 and y 150 hit the local file and the second
    // page in turn. The alert must not hold up the page, and the link with a target of its own
    // must open in this same view.
    const QString first =
        page("first.html", "<body bgcolor=lime style='margin:0'><style>a{display:block;height:100px}</style>"
                           "<a href='file://" +
                               local.toUtf8() +
                               "'></a><a href='second.html' target=_blank></a>"
                               "<script>alert('Dismissed')</script>");
    WebView view(stage());
    view.setSize({400, 400});

    view.load(first);
    ASSERT_TRUE(turns({200, 300}, Qt::green));
    ASSERT_TRUE(turnsOnClicks({{200, 50}, {200, 150}}, {200, 300}, Qt::blue));

    // Either address would turn the view red if it took effect; instead the view goes blank, and
    // it must still load a page afterwards.
    for (const QString& address :
         {QString("file://" + local), QString("javascript:document.bgColor='red'")}) {
        view.load(address);
        ASSERT_TRUE(turns({200, 300}, Qt::white));
        EXPECT_EQ(view.url().toString(), "about:blank");
        view.load(second);
        ASSERT_TRUE(turns({200, 300}, Qt::blue));
    }
}

} // namespace
} // namespace quillo
