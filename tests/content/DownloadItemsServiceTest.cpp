/*
 * Runs DownloadItemsService against a scripted service and a fake panel. A run takes the list from
 * disk or fetches it, then goes through its files in order, skipping those already present and
 * reporting progress to the panel. It ends in one event for completion, failure or cancellation.
 * Tests call start() to act in the middle of a run and run() to wait for its end; subject outlives
 * the run, so that a cancel can also be pressed afterwards.
 */
#include "services/DownloadItemsService.h"
#include "content/ServiceFixture.h"

namespace quillo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto itemList = "GetBookFile.aspx?pubDBID=pub1&fileName=updatelist";
constexpr auto fileA = "GetBookItemFile.aspx?folder=pub1%2F&fileName=a.txt";
// The list names b/b.txt; its folder part joins the publisher id as pub1/b/, with each slash
// escaped as %2F, and the file name goes separately.
constexpr auto fileB = "GetBookItemFile.aspx?folder=pub1%2Fb%2F&fileName=b.txt";
constexpr auto fileC = "GetBookItemFile.aspx?folder=pub1%2F&fileName=c.txt";
constexpr EventType completed = "allItemsDownloadComplete";

struct Panel : QObject, IDownloadPanel {
    void setMessage(const QString& message) override { messages.append(message); }
    void setShowButtonCancelDownload(bool show) override { showsCancel = show; }
    // The event comes from the panel itself, so a service hears it only while it listens to the
    // panel.
    void pressCancel() { dispatchEvent(this, DownloadFileEvent(DownloadFileEvent::DOWNLOAD_CANCEL)); }

    QStringList messages;
    bool showsCancel = false;
};

class ItemDownload : public ServiceFixture {
protected:
    ItemDownload()
    {
        book->setBookDirectory("book1");
        // Starts from N, so that a later Y can only come from the run.
        Settings::getInstance().setDownloaded("book1", false);
    }

    void start()
    {
        // The new service is built before the assignment destroys the old one, so both briefly
        // share the panel.
        subject = std::make_unique<DownloadItemsService>(panel);
        watch(*subject);
        subject->send(book);
    }

    Results run()
    {
        start();
        return results();
    }

    void waitUntilHeldBack()
    {
        // Makes sure that the request has reached the service before the test cancels it. A failed
        // ASSERT leaves only this helper.
        ASSERT_TRUE(test::waitUntil([&] { return service.heldBackCount() == 1; }));
    }
    static void writeList(const QByteArray& text) { test::writeFile(path("book1/updatelist.xml"), text); }

    std::shared_ptr<VoBook> book =
        std::make_shared<VoBook>(*XmlElement::parse("<b><pubDbid>pub1</pubDbid></b>"));
    Panel panel;
    // Declared after panel and therefore destroyed first, while the panel still exists.
    std::unique_ptr<DownloadItemsService> subject;
};

TEST_F(ItemDownload, MissingFilesArriveInOrderInTheFolderThatTheRunBeganWith)
{
    // A file that is already there is neither fetched nor overwritten, yet it counts as 1/3 in the
    // messages.
    test::writeFile(path("book1/a.txt"), "older");
    start();
    // Changed after send(); the files must still land in book1.
    Settings::getInstance().setBookDir("book2");

    EXPECT_THAT(results(), ElementsAre(completed));
    EXPECT_THAT(service.takeCalls(), ElementsAre(itemList, fileB, fileC));
    EXPECT_THAT(panel.messages, ElementsAre("loading... 1/3", "loading... 2/3", "loading... 3/3"));
    EXPECT_TRUE(panel.showsCancel);
    EXPECT_EQ(test::fileContent(path("book1/a.txt")), "older");
    EXPECT_EQ(test::fileContent(path("book1/b/b.txt")), "bb");
    EXPECT_EQ(status(), "Y");
    // A completed run no longer reacts to a cancel.
    panel.pressCancel();
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ItemDownload, AFileGetsThreeAttemptsAndIsGivenUpIfRefused)
{
    // The second entry leads out of the book's folder, so it is never requested.
    writeList(publishing::updateListXml({"a.txt", "../../lock", "b/b.txt", "c.txt"}));
    // Two cut bodies use up two attempts and the third succeeds. The 404 has no limit, so b.txt
    // fails all three times and the run moves on to c.txt.
    service.fail("a.txt", ServiceFault::cutBody(), 2);
    service.fail("b.txt", ServiceFault::status(404));

    EXPECT_THAT(run(), ElementsAre(completed));
    EXPECT_THAT(service.takeCalls(), ElementsAre(fileA, fileA, fileA, fileB, fileB, fileB, fileC));
    EXPECT_THAT(files("book1"), ElementsAre("a.txt", "c.txt", "updatelist.xml"));
    // The two are the entry outside the folder and b.txt; a.txt does not count, since it arrived
    // in the end.
    EXPECT_EQ(subject->intCountFail(), 2u);
    EXPECT_EQ(status(), "Y");
}

TEST_F(ItemDownload, ANetworkOrDiskFailureEndsTheRunAndTheNextOneResumes)
{
    // Three cut bodies use up every attempt. Unlike a 404, this ends the run, so c.txt is not
    // requested.
    service.fail("b.txt", ServiceFault::cutBody(), 3);
    EXPECT_THAT(run(), ElementsAre("netConnectFail"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(itemList, fileA, fileB, fileB, fileB));

    service.goOffline();
    EXPECT_THAT(run(), ElementsAre("netConnectFail"));
    service.goOnline();

    // A plain file named b prevents the folder for b/b.txt from being made.
    test::writeFile(path("book1/b"), "a file where the folder must go");
    EXPECT_THAT(run(), ElementsAre("ioError"));
    EXPECT_EQ(status(), "N");
    QFile::remove(path("book1/b"));
    service.clearRequests();

    EXPECT_THAT(run(), ElementsAre(completed));
    EXPECT_THAT(service.takeCalls(), ElementsAre(fileB, fileC));
    EXPECT_EQ(status(), "Y");
}

TEST_F(ItemDownload, ACancelAbortsTheFileInFlightAndTheNextRunFetchesIt)
{
    // With b.txt stalled, a.txt is complete and the message 1/3 is the last one sent.
    service.fail("b.txt", ServiceFault::stall(), 1);
    start();
    waitUntilHeldBack();
    panel.pressCancel();
    // The second press must not produce a second event.
    panel.pressCancel();
    // Lets the held answer go out; b.txt must not appear, since its request was aborted.
    service.resume();
    EXPECT_THAT(results(), ElementsAre("downloadCancel"));
    EXPECT_THAT(panel.messages, ElementsAre("loading... 1/3"));
    EXPECT_THAT(files("book1"), ElementsAre("a.txt", "updatelist.xml"));
    EXPECT_EQ(status(), "N");
    service.clearRequests();

    EXPECT_THAT(run(), ElementsAre(completed));
    EXPECT_THAT(service.takeCalls(), ElementsAre(fileB, fileC));
}

TEST_F(ItemDownload, ACancelWhileTheListIsOnItsWayStartsNoFile)
{
    for (const bool dropped : {false, true}) {
        QFile::remove(path("book1/updatelist.xml"));
        service.fail(itemList, ServiceFault::silence(), 1);
        start();
        waitUntilHeldBack();
        // In the second pass the listener destroys the service while it is dispatching its own
        // event, which it must survive.
        if (dropped)
            addEventListener(subject.get(), "downloadCancel", &log, [this] { subject.reset(); });
        panel.pressCancel();
        service.resume();
        EXPECT_THAT(results(), ElementsAre("downloadCancel"));
        // The list is still saved after the cancel, in contrast to a file in flight, even when the
        // service is gone.
        EXPECT_THAT(files("book1"), ElementsAre("updatelist.xml"));
    }

    // The list is now on disk, and a cancel straight after send() must stop the first file too:
    // nothing is running and the calls are still only the two for the list.
    start();
    panel.pressCancel();
    EXPECT_THAT(results(), ElementsAre("downloadCancel"));
    EXPECT_EQ(HttpRequest::runningCount(), 0);
    EXPECT_THAT(service.takeCalls(), ElementsAre(itemList, itemList));
}

TEST_F(ItemDownload, AListThatCannotBeHadFailsTheRunWhichCanStillBeCancelled)
{
    Settings::getInstance().setDownloaded("book1", true);
    service.goOffline();
    EXPECT_THAT(run(), ElementsAre("netConnectFail"));
    // A run that cannot reach the service leaves an earlier Y alone.
    EXPECT_EQ(status(), "Y");

    service.goOnline();
    service.fail(itemList, ServiceFault::status(), 1);
    // The unclosed br makes this invalid as XML, so it gives xmlNotExist and is not saved as a
    // list.
    service.fail(itemList, ServiceFault::body("<html><body>Log in<br></body></html>"), 1);
    EXPECT_THAT(run(), ElementsAre("netConnectFail"));
    EXPECT_THAT(run(), ElementsAre("xmlNotExist"));
    EXPECT_THAT(files("book1"), IsEmpty());

    QDir().mkpath(path("book1/updatelist.xml"));
    EXPECT_THAT(run(), ElementsAre("ioError"));
    // After a failure, unlike after completion, a cancel is still answered.
    panel.pressCancel();
    EXPECT_THAT(log.take(), ElementsAre("downloadCancel"));
    EXPECT_EQ(status(), "N");
}

TEST_F(ItemDownload, ListsWithNothingToFetchCompleteOfflineWhateverTheirLength)
{
    service.goOffline();
    // Such text is rejected when it arrives from the service, but a list on disk that names no
    // files simply completes.
    for (const char* text : {"", "no markup", "<list><other/></list>"}) {
        Settings::getInstance().setDownloaded("book1", false);
        writeList(text);
        EXPECT_THAT(run(), ElementsAre(completed)) << text;
        EXPECT_EQ(status(), "Y");
    }
    EXPECT_THAT(panel.messages, IsEmpty());

    // Empty items need no request but are counted. If each step called the next from within
    // itself, this would go 50,000 calls deep.
    writeList("<list>" + QByteArray("<item/>").repeated(50'000) + "</list>");
    EXPECT_THAT(run(), ElementsAre(completed));
    EXPECT_EQ(panel.messages.last(), "loading... 50000/50000");
}

} // namespace

} // namespace quillo
