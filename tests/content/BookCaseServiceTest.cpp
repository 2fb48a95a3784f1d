/*
 * Tests how the bookcase description, its update list and the listed files are loaded, renewed and
 * repaired. A test prepares the local folder and the faults of the service, runs loadBookcase() or
 * fetchListedFiles(), and compares the events, the requests and the files left behind. Requests
 * gather until takeCalls() or clearRequests(), so each comparison covers what was sent since the
 * last of these.
 */
#include "services/BookCaseService.h"
#include "content/ServiceFixture.h"
#include "core/LifeCycle.h"
#include "models/BookCaseDataModel.h"
#include "services/UpdatelistService.h"
#include "services/UrlMonitor.h"

namespace quillo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These strings serve twice: as the requests expected from takeCalls() and as the names of the
// requests that fail() is to disturb.
constexpr auto description = "GetBookCaseFile.aspx?id=sample&fileName=bookcase";
constexpr auto list = "GetBookCaseFile.aspx?id=sample&fileName=updatelist";
constexpr auto date = "GetBookCasePubDate.aspx?id=sample";

class BookCaseServices : public ServiceFixture {
protected:
    Results loadBookcase()
    {
        BookCaseService subject;
        watch(subject);
        subject.send();
        return results();
    }

    Results fetchListedFiles()
    {
        UpdatelistService subject;
        watch(subject);
        // The place of this event matters. It comes before allComplete when files have to be
        // requested, and after it when none are, as with a full folder or offline.
        log.watch(&subject, {"xmlLoadComplete"});
        // Only allComplete writes the count, so after a run that ends otherwise `failures` still
        // holds the former value.
        addEventListener(&subject, "allComplete", &log, [this](BookCaseServiceEvent& event) {
            failures = event.objData.value().intCountFail;
        });
        subject.send();
        return results();
    }

    void install() { publishing::installBookcase(bookcase, path({})); }
    void installAndLoad()
    {
        install();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_THAT(loadBookcase(), ElementsAre("allComplete"));
        service.clearRequests();
    }
    static double loadedDate() { return BookCaseDataModel::getInstance().bookCaseInfo()->pubDate(); }

    // In the order that files() returns, as the lists are compared element by element.
    const QStringList wholeBookcase{"bookCase.xml", "bookCover/1.png", "bookCover/2.png", "updatelist.xml"};
    std::optional<quint32> failures;
};

TEST_F(BookCaseServices, TheMonitorProbesOnANetworkChangeAndReportsOnlyWhileListenedTo)
{
    UrlMonitor& monitor = UrlMonitor::getInstance();
    log.watch(&monitor, {UrlMonitor::STATUS});
    // One probe fails and the next succeeds, so the monitor goes from unavailable to available
    // within the test.
    service.fail("/dispAppUpdate/Ledrin/update.xml", ServiceFault::status(), 1);
    dispatchEvent(&LifeCycle::instance(), Event(LifeCycle::NETWORK_CHANGE));
    // Waits on the flag, because no STATUS is sent before setListen(true).
    ASSERT_TRUE(test::waitUntil([&] { return !monitor.available(); }));
    EXPECT_TRUE(log.isEmpty());

    monitor.setListen(true);
    monitor.start();
    EXPECT_THAT(results(), ElementsAre(UrlMonitor::STATUS));
    EXPECT_TRUE(monitor.available());
    service.clearRequests();
    // Once it has reported success, the monitor must send no further probe for a minute.
    test::advance(60s);
    EXPECT_THAT(service.takeCalls(), IsEmpty());
}

TEST_F(BookCaseServices, AFirstStartFetchesEverythingAndALaterOneOnlyAsksTheDate)
{
    EXPECT_THAT(loadBookcase(), ElementsAre("allComplete"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(description, list, date));
    EXPECT_EQ(BookCaseDataModel::getInstance().dataBooks()->size(), 2);
    EXPECT_THAT(fetchListedFiles(), ElementsAre("xmlLoadComplete", "allComplete"));
    EXPECT_THAT(service.takeCalls(), testing::UnorderedElementsAre(
                                         "GetItemFile.aspx?folder=pubsample%2FbookCover%2F&fileName=1.png",
                                         "GetItemFile.aspx?folder=pubsample%2FbookCover%2F&fileName=2.png"));
    EXPECT_EQ(failures, 0u);
    EXPECT_EQ(files(), wholeBookcase);

    // With everything in place, the second start asks for the date alone and the listed files
    // cause no request.
    EXPECT_THAT(loadBookcase(), ElementsAre("allComplete"));
    EXPECT_THAT(fetchListedFiles(), ElementsAre("allComplete", "xmlLoadComplete"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(date));
}

TEST_F(BookCaseServices, OfflineItWorksWithWhatIsThere)
{
    service.goOffline();
    EXPECT_THAT(loadBookcase(), ElementsAre("netConnectFail"));
    EXPECT_THAT(files(), IsEmpty());

    // A negative date must not keep an installed bookcase from opening.
    bookcase.date = -5;
    install();
    EXPECT_THAT(loadBookcase(), ElementsAre("allComplete"));
    QDir(path("bookCover")).removeRecursively();
    // Offline, the two missing covers count as failures, yet the run still completes.
    EXPECT_THAT(fetchListedFiles(), ElementsAre("allComplete", "xmlLoadComplete"));
    EXPECT_EQ(failures, 2u);

    // The description alone is not enough to open: without its list, both services need the
    // network.
    QFile::remove(path("updatelist.xml"));
    EXPECT_THAT(loadBookcase(), ElementsAre("netConnectFail"));
    EXPECT_THAT(fetchListedFiles(), ElementsAre("netConnectFail"));
}

TEST_F(BookCaseServices, ADateThatIsNotNewerKeepsTheLocalDescription)
{
    install();
    // The installed description has the date 100. The answers are an equal date in white space, an
    // empty body, a page that merely contains 999, and an error status; none may cause a request
    // for the description.
    for (const ServiceFault& fault : {ServiceFault::body(" 100\r\n"), ServiceFault::body(""),
                                      ServiceFault::body("<html>999</html>"), ServiceFault::status()}) {
        service.fail(date, fault, 1);
        EXPECT_THAT(loadBookcase(), ElementsAre("allComplete"));
        EXPECT_THAT(service.takeCalls(), ElementsAre(date));
    }
    EXPECT_EQ(files(), wholeBookcase);
}

TEST_F(BookCaseServices, ANewerDateRenewsTheDescriptionOnceAndDropsTheCoversButNoBook)
{
    install();
    test::writeFile(path("book1/a.txt"), "a");
    bookcase.date = 200;
    // The date request answers 300 although the new description says 200, so the second date check
    // still finds a newer date. The expected calls end there, which shows that one load renews
    // only once. The literal is split because the digits would otherwise be read as part of the
    // hex escape.
    service.publish(bookcase);
    // Still ahead of the description that it delivers, and after a byte-order mark.
    service.fail(date, ServiceFault::body("\xEF\xBB\xBF"
                                          "300"));

    EXPECT_THAT(loadBookcase(), ElementsAre("allComplete"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(date, description, list, date));
    EXPECT_EQ(loadedDate(), 200);
    // The covers are gone and wait for the next fetch of listed files, while book1 is untouched.
    EXPECT_THAT(files(), ElementsAre("book1/a.txt", "bookCase.xml", "updatelist.xml"));
}

TEST_F(BookCaseServices, AFailedRenewalLeavesABookcaseThatOpensOffline)
{
    install();
    service.fail(date, ServiceFault::newerDate());
    // The body breaks off during the renewal, so the old description, list and covers must all
    // still be there afterwards.
    service.fail(description, ServiceFault::cutBody());
    EXPECT_THAT(loadBookcase(), ElementsAre("ioError"));
    EXPECT_EQ(files(), wholeBookcase);

    service.goOffline();
    EXPECT_THAT(loadBookcase(), ElementsAre("allComplete"));
    EXPECT_EQ(loadedDate(), 100);
}

TEST_F(BookCaseServices, AMissingListIsFetchedByEitherService)
{
    installAndLoad();
    QFile::remove(path("updatelist.xml"));
    // Two failures, one for each of the next two runs; the third request for the list succeeds.
    service.fail(list, ServiceFault::status(), 2);
    EXPECT_THAT(loadBookcase(), ElementsAre("xmlNotExist"));
    EXPECT_THAT(fetchListedFiles(), ElementsAre("xmlNotExist"));
    service.clearRequests();

    EXPECT_THAT(loadBookcase(), ElementsAre("allComplete"));
    // The date is asked again after the list has arrived, as in every load here that fetches
    // something.
    EXPECT_THAT(service.takeCalls(), ElementsAre(date, list, date));
    QFile::remove(path("updatelist.xml"));
    EXPECT_THAT(fetchListedFiles(), ElementsAre("allComplete", "xmlLoadComplete"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(list));
}

TEST_F(BookCaseServices, AnUnusableDescriptionIsDeletedWithItsList)
{
    const char* twoInfos = "<r><bookCaseInfo/><bookCaseInfo/></r>";
    // Empty, not XML, badly nested, without a bookCaseInfo, and with two of them: each is refused.
    for (const char* text : {"", "Please log in", "<r><bookCaseInfo></r>", "<r/>", twoInfos, twoInfos}) {
        // Each round deletes both documents, so they are installed anew.
        install();
        test::writeFile(path("bookCase.xml"), text);
        EXPECT_THAT(loadBookcase(), ElementsAre("xmlNotExist")) << text;
        EXPECT_THAT(files(), ElementsAre("bookCover/1.png", "bookCover/2.png"));
    }
    // No round may have reached the service, not even for the date.
    EXPECT_THAT(service.takeCalls(), IsEmpty());
}

TEST_F(BookCaseServices, ALoginPageInPlaceOfTheListFailsOnlyOneRun)
{
    service.fail(list, ServiceFault::body("<html><body>Log in<br></body></html>"), 1);
    // The load accepts the page as a list without complaint; only the fetch that parses it fails.
    // The unclosed br makes it invalid XML.
    EXPECT_THAT(loadBookcase(), ElementsAre("allComplete"));
    EXPECT_THAT(fetchListedFiles(), ElementsAre("xmlNotExist"));
    // The fault was good for one request, so this run gets the real list and then the covers.
    EXPECT_THAT(fetchListedFiles(), ElementsAre("xmlLoadComplete", "allComplete"));
    EXPECT_EQ(files(), wholeBookcase);
}

TEST_F(BookCaseServices, ADocumentThatCannotBeReadIsAnIoError)
{
    // Folders under the names of the documents exist but cannot be read as files, which must be
    // told apart from a missing document.
    QDir().mkpath(path("bookCase.xml"));
    QDir().mkpath(path("updatelist.xml"));
    EXPECT_THAT(loadBookcase(), ElementsAre("ioError"));
    EXPECT_THAT(fetchListedFiles(), ElementsAre("ioError"));
}

TEST_F(BookCaseServices, ListedFilesThatFailOrLeaveTheFolderAreCounted)
{
    installAndLoad();
    // Holds characters with a meaning in a URL. In the request below the space becomes %20, &
    // becomes %26 and 書 becomes %E6%9B%B8, while the local file keeps the plain name.
    const QString odd = "a b&c=書#?%.png";
    test::writeFile(service.folder() + "/covers/pubsample/" + odd, "odd");
    // The file exists, so its entry can only count as a failure because it lies outside the
    // folder.
    test::writeFile(path("../outside"), "there already");
    test::writeFile(path("updatelist.xml"),
                    publishing::updateListXml({"bookCover/1.png", odd, "gone.png", "../outside"}));

    EXPECT_THAT(fetchListedFiles(), ElementsAre("xmlLoadComplete", "allComplete"));
    // One for gone.png, which the service does not have, and one for ../outside, which is never
    // requested. The installed cover needs no request either.
    EXPECT_EQ(failures, 2u);
    EXPECT_THAT(service.takeCalls(),
                testing::UnorderedElementsAre(
                    "GetItemFile.aspx?folder=pubsample%2F&fileName=a%20b%26c%3D%E6%9B%B8%23%3F%25.png",
                    "GetItemFile.aspx?folder=pubsample%2F&fileName=gone.png"));
    EXPECT_EQ(test::fileContent(path(odd)), "odd");
}

TEST_F(BookCaseServices, AListenerMayDeleteTheServiceWhileItIsStillInItsPass)
{
    // An empty list leaves nothing to download, so the run can complete at once.
    test::writeFile(path("updatelist.xml"), "<list/>");
    auto subject = std::make_unique<UpdatelistService>();
    watch(*subject);
    // The service is destroyed inside its own event. The log belongs to the fixture and outlives
    // it, so the result can still be read.
    addEventListener(subject.get(), "allComplete", &log, [&] { subject.reset(); });
    subject->send();
    EXPECT_THAT(results(), ElementsAre("allComplete"));
}

} // namespace

} // namespace quillo
