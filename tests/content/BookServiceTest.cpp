/*
 * Drives BookService through opening, downloading and clearing a book, and after each step
 * compares the events dispatched, the requests sent, the files left in the folder and the stored
 * status. Each call through run() uses a new BookService, so what carries over between steps lives
 * in the settings, the folder and the shared info record. install() sets up a complete, downloaded
 * book. takeCalls() empties the request list, so each check covers the requests since the previous
 * one.
 */
#include "content/ServiceFixture.h"
#include "core/Storage.h"
#include "models/BookDataModel.h"

namespace quillo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto bookDescription = "GetBookFile.aspx?pubDBID=pub1&fileName=index";
constexpr auto bookList = "GetBookFile.aspx?pubDBID=pub1&fileName=updatelist";
constexpr auto bookDate = "GetBookPubDate.aspx?dbid=1";

// The directory is spliced in unescaped, so it must hold no markup characters.
std::shared_ptr<VoBookInfo> listing(const QByteArray& directory)
{
    const QByteArray xml =
        "<book><dbid>1</dbid><pubDbid>pub1</pubDbid><directory>" + directory + "</directory></book>";
    return std::make_shared<VoBookInfo>(XmlElement::parse(xml).value());
}

class BookDescription : public ServiceFixture {
protected:
    // Arguments is deduced from both the member pointer and the values passed, so the two must
    // agree exactly: send takes a bool and gets false or true, while downloadBook takes only the
    // record and needs no extra argument.
    template <typename... Arguments>
    Results run(void (BookService::*operation)(std::shared_ptr<VoBookInfo>, Arguments...),
                Arguments... arguments)
    {
        BookService subject;
        // Listeners go on before the operation starts, so events sent during the call itself are
        // caught too.
        watch(subject);
        addEventListener(&subject, "ioError", &log,
                         [this](BookServiceEvent& event) { message = event.message; });
        (subject.*operation)(info, arguments...);
        // Evaluated before subject goes out of scope, so the service is still alive while its
        // events are gathered.
        return results();
    }
    Results open() { return run(&BookService::send, false); }
    Results redownload() { return run(&BookService::send, true); }

    void install()
    {
        publishing::installBook(book, path({}));
        // A failed ASSERT leaves only install(), and the calling test carries on.
        ASSERT_THAT(open(), ElementsAre("allXmlComplete"));
        // Set after open(), so the test starts from Y whatever opening did to the status.
        Settings::getInstance().setDownloaded("book1", true);
        // With Y written out here, a later N from statusOnDisk() shows that the change itself
        // reached the disk.
        Settings::getInstance().soBookStatus().flush();
    }

    // Reads through a separate Store, so it sees the file rather than what Settings holds in
    // memory.
    static QJsonValue statusOnDisk()
    {
        return Store(Storage::instance().directory() + "/stores/QuillosStatus.json").value("book1");
    }

    // Refers into bookcase, so setting book.date changes the bookcase that is then passed to
    // publish().
    publishing::Book& book = bookcase.books.first();
    // The service writes to this record: after a download currentPubDate() holds the published
    // date.
    std::shared_ptr<VoBookInfo> info = listing("book1");
    const QStringList wholeBook{"a.txt", "b/b.txt", "c.txt", "index.xml", "updatelist.xml"};
    QString message;
};

TEST_F(BookDescription, AFirstDownloadEmptiesTheFolderAndFetchesBothDocuments)
{
    // Without index.xml the folder counts as not yet downloaded, so this file has to go before the
    // documents arrive.
    test::writeFile(path("book1/leftover"), "x");
    book.date = -7;
    service.publish(bookcase);

    EXPECT_THAT(open(), ElementsAre("allXmlComplete"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(bookDescription, bookList));
    EXPECT_THAT(files("book1"), ElementsAre("index.xml", "updatelist.xml"));
    EXPECT_EQ(BookDataModel::getInstance().dataBook()->bookDirectory(), "book1");
    EXPECT_EQ(info->currentPubDate(), -7);
    EXPECT_EQ(status(), "N");
}

TEST_F(BookDescription, ADownloadedBookOpensWithoutARequestUnlessItsListIsMissing)
{
    install();
    EXPECT_THAT(open(), ElementsAre("allXmlComplete"));
    EXPECT_THAT(service.takeCalls(), IsEmpty());
    EXPECT_EQ(status(), "Y");

    // Only the list is missing, so index.xml is kept and both attempts ask for the list alone. The
    // items stay, but the status drops from Y to N.
    QFile::remove(path("book1/updatelist.xml"));
    service.fail(bookList, ServiceFault::status(), 1);
    EXPECT_THAT(open(), ElementsAre("netConnectFail"));
    EXPECT_THAT(open(), ElementsAre("allXmlComplete"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(bookList, bookList));
    EXPECT_EQ(files("book1"), wholeBook);
    EXPECT_EQ(status(), "N");
}

TEST_F(BookDescription, OfflineNothingIsDeleted)
{
    install();
    service.goOffline();
    EXPECT_THAT(open(), ElementsAre("allXmlComplete"));
    EXPECT_THAT(redownload(), ElementsAre("ioError"));
    EXPECT_EQ(message, "網路連線有問題。請稍後再試...");
    // When the service answers but refuses the description, downloadBook empties the folder, as a
    // later test shows. Offline it must stop before deleting.
    EXPECT_THAT(run(&BookService::downloadBook), ElementsAre("netConnectFail"));
    EXPECT_EQ(files("book1"), wholeBook);
    EXPECT_EQ(status(), "Y");

    QFile::remove(path("book1/updatelist.xml"));
    EXPECT_THAT(open(), ElementsAre("netConnectFail"));
    EXPECT_EQ(status(), "N");
}

TEST_F(BookDescription, ASecondDownloadStartsAfreshOnlyForANewerDate)
{
    install();
    // Faults are used up in order: the first date request fails, the second gets text that is no
    // number and counts as not newer, and the third gets the real, unchanged date.
    service.fail(bookDate, ServiceFault::status(), 1);
    service.fail(bookDate, ServiceFault::body("soon"), 1);
    EXPECT_THAT(redownload(), ElementsAre("ioError"));
    EXPECT_THAT(redownload(), ElementsAre("latestVersion"));
    EXPECT_THAT(redownload(), ElementsAre("latestVersion"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(bookDate, bookDate, bookDate));
    EXPECT_EQ(files("book1"), wholeBook);
    EXPECT_EQ(status(), "Y");

    // Only now is the published date newer, so the folder is emptied and both documents are
    // fetched after the date check.
    book.date = 200;
    service.publish(bookcase);
    EXPECT_THAT(redownload(), ElementsAre("allXmlComplete"));
    EXPECT_THAT(service.takeCalls(), ElementsAre(bookDate, bookDescription, bookList));
    EXPECT_THAT(files("book1"), ElementsAre("index.xml", "updatelist.xml"));
    EXPECT_EQ(info->currentPubDate(), 200);
    EXPECT_EQ(status(), "N");
}

TEST_F(BookDescription, ABookWithoutItsFolderIsNeverMarkedAsDownloadedOnDisk)
{
    install();
    service.fail(bookDescription, ServiceFault::status(), 1);
    EXPECT_THAT(run(&BookService::downloadBook), ElementsAre("ioError"));
    // The folder is emptied before the description arrives, so a failure leaves nothing, and the Y
    // on disk must already be N by then.
    EXPECT_THAT(files("book1"), IsEmpty());
    EXPECT_EQ(statusOnDisk(), "N");
    EXPECT_THAT(run(&BookService::downloadBook), ElementsAre("allXmlComplete"));

    install();
    BookService subject;
    watch(subject);
    // Without a book there is nothing to clear, and no event is sent.
    subject.clearBook();
    EXPECT_TRUE(log.isEmpty());
    subject.clearBook(info);
    EXPECT_THAT(log.take(), ElementsAre("bookClearComplete"));
    EXPECT_FALSE(QFile::exists(path("book1")));
    EXPECT_EQ(statusOnDisk(), "N");
}

TEST_F(BookDescription, ARefusedOrUnusableDescriptionIsReportedAndAskedForAgain)
{
    const std::tuple<const char*, EventType, const char*> cases[] = {
        {"<r><message> 尚未發行 </message><book/></r>", "ioError", "尚未發行"},
        {"<r><book/><book/></r>", "xmlNotExist", ""},
        {"Please log in", "xmlNotExist", ""},
    };
    for (const auto& [text, result, reason] : cases) {
        install();
        // Only ioError writes message, so without this the text of the first case would still be
        // there for the second.
        message.clear();
        test::writeFile(path("book1/index.xml"), text);
        EXPECT_THAT(open(), ElementsAre(result)) << text;
        EXPECT_EQ(message, reason);
        EXPECT_EQ(status(), "N");
        EXPECT_THAT(open(), ElementsAre("allXmlComplete"));
        // The bad copy on disk cost no request. It is not used again, so the second open() fetches
        // both documents.
        EXPECT_THAT(service.takeCalls(), ElementsAre(bookDescription, bookList));
    }

    QFile::remove(path("book1/index.xml"));
    // A folder in the place of index.xml cannot serve as the document, which ends in ioError.
    QDir().mkpath(path("book1/index.xml"));
    EXPECT_THAT(open(), ElementsAre("ioError"));
}

TEST_F(BookDescription, AFolderThatIsNotInsideTheBookcaseIsNeitherReadNorDeleted)
{
    install();
    // Puts a complete book next to the bookcase, so "../book1" would open or be deleted if the
    // path were not checked.
    publishing::installBook(book, path(".."));
    const QStringList before = files("..");
    // The first three names resolve to the bookcase itself, ".." to its parent, and the last two
    // to the book outside, once relative and once absolute. Clearing reports completion for each
    // but removes nothing.
    for (const QByteArray& directory :
         QByteArrayList{"", ".", "book1/..", "..", "../book1", path("../book1").toUtf8()}) {
        info = listing(directory);
        EXPECT_THAT(run(&BookService::clearBook), ElementsAre("bookClearComplete"));
        EXPECT_EQ(files(".."), before) << directory.data();
    }
    for (const char* directory : {"", "../book1"}) {
        info = listing(directory);
        EXPECT_THAT(open(), ElementsAre("ioError"));
    }
    EXPECT_THAT(service.takeCalls(), IsEmpty());
}

} // namespace

} // namespace quillo
