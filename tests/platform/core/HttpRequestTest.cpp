/*
 * Runs HttpRequest and Reachability against a local service that can be told to spoil its replies,
 * then checks the events, the saved file and the drafts left behind. A download collects its body
 * in a draft in the temporary folder and replaces the target when it is complete, so a failure has
 * to leave the old target and no draft. The fixture's log collects the outcome, and time-outs are
 * reached by moving the clock by hand.
 */
#include "core/HttpRequest.h"
#include "core/Reachability.h"
#include "core/Storage.h"
#include "service/SampleService.h"
#include "support/TestSupport.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace quillo {

namespace {

using Cause = IOErrorEvent::Cause;
using testing::ElementsAre;

class Http : public testing::Test {
protected:
    Http()
    {
        test::writeFile(service.folder() + "/web/file", content);
        test::writeFile(target, "old");
        EXPECT_TRUE(service.start());
        addEventListener(&request, IOErrorEvent::IO_ERROR, &log,
                         [this](IOErrorEvent& event) { cause = event.cause; });
    }

    QUrl url(const QString& path = "/file") const { return QUrl(service.rootUrl() + path); }

    // Waits for the first event and empties the log, so a test can use the same request again and
    // judge the next outcome alone.
    std::vector<EventType> outcome()
    {
        EXPECT_TRUE(test::waitUntil([&] { return !log.isEmpty(); }));
        return log.take();
    }

    // Returns in mid-body, with more than 1,000,000 of the 3,000,000 bytes in the single draft, so
    // that a test can abort or delay a transfer that has surely begun.
    void waitForHalfTheBody()
    {
        ASSERT_TRUE(test::waitUntil(
            [&] { return drafts().size() == 1 && drafts().first().size() > content.size() / 3; }));
    }

    // A draft has no name while it is being written, so the open files count as well.
    static QFileInfoList drafts()
    {
        const QString folder = Storage::instance().temporaryDirectory();
        // Each entry here links to what a descriptor has open, so the link's target tells whether
        // the file lies in the temporary folder.
        QFileInfoList open = QDir("/proc/self/fd").entryInfoList(QDir::Files);
        open.removeIf([&](const QFileInfo& file) { return !file.symLinkTarget().startsWith(folder); });
        return open + QDir(folder).entryInfoList(QDir::Files);
    }

    // Expects exactly one event. The cause comes from the listener set in the constructor, which
    // has run by the time outcome() returns.
    void expectFailure(Cause expected)
    {
        EXPECT_THAT(outcome(), ElementsAre(IOErrorEvent::IO_ERROR));
        EXPECT_EQ(cause, expected);
        EXPECT_EQ(test::fileContent(target), "old");
        EXPECT_TRUE(drafts().isEmpty());
    }

    const QByteArray content = QByteArray("0123456789").repeated(300'000);
    const QString target = Storage::instance().directory() + "/target";
    SampleService service{Storage::instance().directory() + "/service"};
    HttpRequest request;
    // Declared after request because it is given the request to listen to.
    test::EventLog log{&request, {HttpRequest::COMPLETE, IOErrorEvent::IO_ERROR}};
    std::optional<Cause> cause;
};

TEST_F(Http, ARedirectedDownloadReplacesTheTargetWithTheFinalBodyAlone)
{
    service.fail("/moved", ServiceFault::redirect("/file"));
    request.download(url("/moved"), target);
    EXPECT_THAT(outcome(), ElementsAre(HttpRequest::COMPLETE));
    EXPECT_EQ(test::fileContent(target), content);
    EXPECT_TRUE(drafts().isEmpty());
}

TEST_F(Http, AnEmptyReplyIsSavedInFoldersMadeForIt)
{
    test::writeFile(service.folder() + "/web/empty", {});
    // The path becomes targets/a/b, beside the file target, since no folder can be made below a
    // file.
    request.download(url("/empty"), target + "s/a/b");
    EXPECT_THAT(outcome(), ElementsAre(HttpRequest::COMPLETE));
    EXPECT_TRUE(QFileInfo(target + "s/a/b").isFile());
}

TEST_F(Http, ASpoiltReplyLeavesTheTargetAsItWas)
{
    const std::tuple<const char*, ServiceFault, Cause> cases[] = {
        {"not found", ServiceFault::status(404), Cause::Refused},
        {"server error", ServiceFault::status(500), Cause::Refused},
        {"cut body", ServiceFault::cutBody(), Cause::NoAnswer},
        {"dropped", ServiceFault::dropConnection(), Cause::NoAnswer},
        {"endless redirect", ServiceFault::redirect("/file"), Cause::Refused},
        {"redirect to a local file", ServiceFault::redirect("file:///etc/passwd"), Cause::Refused},
    };
    for (const auto& [name, fault, expected] : cases) {
        SCOPED_TRACE(name);
        service.clearFaults();
        // In the fifth case /file redirects to itself, so the request has to give up at some
        // point.
        service.fail("/file", fault);
        request.download(url(), target);
        expectFailure(expected);
    }

    // Neither of these gets a reply: the local file is not read although it exists, and the
    // stopped service takes no connection.
    request.download(QUrl::fromLocalFile(service.folder() + "/web/file"), target);
    expectFailure(Cause::NoAnswer);
    service.stop();
    request.download(url(), target);
    expectFailure(Cause::NoAnswer);
}

TEST_F(Http, AFileThatCannotBeWrittenOrMovedIsAStorageFailure)
{
    request.download(url(), target + "/below-a-file");
    expectFailure(Cause::Storage);

    // The limit acts like a disk that fills up with the very last byte.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // One byte short, so 2,999,999 of 3,000,000 bytes fit. The signal is ignored because it would
    // end the process; the write then fails with an error instead. The hard limit stays as it was,
    // since an ordinary process could not raise it again.
    const rlimit full{rlim_t(content.size() - 1), before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    request.download(url(), target);
    expectFailure(Cause::Storage);
    // The limit holds for the whole process, so later tests need the old one back.
    setrlimit(RLIMIT_FSIZE, &before);
}

TEST_F(Http, AnAbortedTransferReportsNothingAndTheNextOneOnlyItself)
{
    service.fail("/file", ServiceFault::stall(), 1);
    request.download(url(), target);
    waitForHalfTheBody();
    request.close();
    service.resume();
    // A refusal that is closed at once must stay silent too. The 40s that follow outlast the
    // thirty-second time-out of the aborted transfer.
    request.refuse();
    request.close();
    test::advance(40s);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(drafts().isEmpty());

    request.get(url());
    EXPECT_THAT(outcome(), ElementsAre(HttpRequest::COMPLETE));
    EXPECT_EQ(request.body(), content);
    EXPECT_EQ(test::fileContent(target), "old");
}

TEST_F(Http, ATransferFailsThirtySecondsAfterItsLastProgress)
{
    service.fail("/file", ServiceFault::stall());
    request.download(url(), target);
    // The reply begins only after these, which therefore do not count.
    Clock::instance().advance(20s);
    waitForHalfTheBody();
    // By now 49s have passed since the request but 29 since the last progress; one more second
    // makes the thirty.
    Clock::instance().advance(29s);
    EXPECT_TRUE(log.isEmpty());
    Clock::instance().advance(1s);
    expectFailure(Cause::NoAnswer);
}

TEST_F(Http, OnlyAGoodAnswerWithinThreeSecondsIsReachable)
{
    Reachability probe(url());
    log.watch(&probe, {Reachability::STATUS});
    const auto verdict = [&] {
        probe.probe();
        EXPECT_THAT(outcome(), ElementsAre(Reachability::STATUS));
        return probe.isReachable();
    };
    service.fail("/file", ServiceFault::status(503), 1);
    EXPECT_FALSE(verdict());
    EXPECT_TRUE(verdict());

    service.fail("/file", ServiceFault::silence());
    probe.probe();
    // Waits until the service holds the request, so that the three seconds pass on a request that
    // was received and left unanswered.
    ASSERT_TRUE(test::waitUntil([&] { return service.heldBackCount() == 1; }));
    test::advance(2990ms);
    EXPECT_TRUE(log.isEmpty());
    test::advance(10ms);
    EXPECT_FALSE(probe.isReachable());
    // Neither the late answer nor another 40s may bring a second verdict; the log still holds the
    // one from the three-second mark.
    service.resume();
    test::advance(40s);
    EXPECT_THAT(log.take(), ElementsAre(Reachability::STATUS));
}

} // namespace

} // namespace quillo
