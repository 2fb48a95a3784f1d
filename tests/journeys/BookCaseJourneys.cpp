/*
 * Walks through the shelf as a reader would: a test prepares the published bookcase or a service
 * fault, starts the reader, presses buttons by their labels and compares the prompt, the open
 * place and the requests that the service received. The bookcase is changed before start(), or
 * published again afterwards. push() serves where the state right after a click matters, and
 * choose() where the outcome is read.
 */
#include "core/LifeCycle.h"
#include "journeys/Journey.h"
#include "settings/Settings.h"

#include <QFile>

namespace quillo::test {
namespace {

const QString networkLost = "網路連線有問題。請確認網路正常連線後重新下載...";
const QString downloadFailed = "下載失敗，可能是網路連線有問題或檔案不存在。請稍後再試...";

class Shelf : public Journey {
protected:
    static bool holds(const QString& place)
    {
        return QFile::exists(Settings::getInstance().bookCaseDir() + place);
    }

    /// Starts the download of book 1, which hangs on the third of its four files.
    void startStalledDownload()
    {
        start();
        // The count of 1 limits the stall to one request, so a later attempt at the same file is
        // answered.
        service.fail("GetBookItemFile*red.png", ServiceFault::stall(), 1);
        push("下載");
        EXPECT_EQ(prompt(), "connecting...");
        // Waiting until the service holds the request back fixes the progress at two finished
        // files before the prompt is read.
        ASSERT_TRUE(advanceUntil([&] { return service.heldBackCount() == 1; }));
        EXPECT_EQ(prompt(), "loading... 2/4");
    }

    void startWithBookDownloaded()
    {
        start();
        openBook("1");
        chooseFromMenu("回書櫃");
        // Forgets the requests of this first download, so that a test counts just its own.
        service.clearRequests();
    }
};

TEST_F(Shelf, ShowsTheBookcaseByCategoryAndExits)
{
    start();
    EXPECT_EQ(prompt(), "");
    EXPECT_EQ(stage()->window()->title(), "島嶼書櫃");
    EXPECT_EQ(colorAt({5, 400}), QColor(0x1F1F1F));

    choose("新書");
    EXPECT_EQ(shelfBook(), "2");
    choose("預告");
    EXPECT_EQ(shelfBook(), "");
    EXPECT_EQ(prompt(), "");

    // The listener has to exist before the button is pushed, or the event would be missed.
    const EventLog exits(&LifeCycle::instance(), {LifeCycle::EXITING});
    push("結束");
    EXPECT_FALSE(exits.isEmpty());
}

TEST_F(Shelf, SaysWhyThereIsNoBookcase)
{
    // Expects one message that closes with a single answer, with no second prompt behind it and no
    // shelf on stage.
    const auto expectOnly = [&](const QString& message) {
        EXPECT_EQ(prompt(), message);
        choose("確定");
        EXPECT_EQ(prompt(), "");
        EXPECT_FALSE(shell().bookCasebox().isOnStage());
    };

    service.stop();
    start();
    expectOnly(networkLost);

    service.start();
    service.fail("fileName=bookcase", ServiceFault::status(404), 1);
    restart();
    expectOnly("檔案載入失敗，可能是檔案不存在。請確認網路正常連線後重新下載...");

    // An answer that arrives but cannot be read as a bookcase counts as not yet published, unlike
    // a lost connection or a 404.
    service.fail("fileName=bookcase", ServiceFault::body("<html>"), 1);
    restart();
    expectOnly("書櫃尚未發佈...");
}

TEST_F(Shelf, KeepsADownloadedBookForWhenTheServiceIsDown)
{
    startWithBookDownloaded();
    // With the service stopped before the restart, what is shown of book 1 has to come from the
    // disk.
    service.stop();
    restart();

    openBook("1");
    hit(Qt::Key_Right);
    EXPECT_EQ(place(), "1:1");
    EXPECT_THAT(colorAt(centreOfItem(picture)), isColor(Qt::green));

    click(centreOfItem(linkToWeb));
    EXPECT_EQ(prompt(), "網路連線有問題。請確認您的網路是否正常連線...");
    choose("確定");

    chooseFromMenu("回書櫃");
    choose("重新下載");
    EXPECT_EQ(prompt(), "下載失敗，網路連線有問題。請稍後再試...");
    choose("確定");
    openBook("2");
    EXPECT_EQ(prompt(), networkLost);
}

TEST_F(Shelf, KeepsADownloadsPromptWhileItMovesAndResumesAfterACancel)
{
    startStalledDownload();
    pressKey(Qt::Key_Right);
    advance(2s);
    // Book 2 is in front now, yet the prompt still belongs to the download of book 1.
    EXPECT_EQ(shelfBook(), "2");
    EXPECT_EQ(prompt(), "loading... 2/4");
    EXPECT_FALSE(button("下載"));
    EXPECT_EQ(promptButtons(), QStringList{"取消下載"});

    choose("取消下載");
    EXPECT_EQ(prompt(), "");
    EXPECT_EQ(place(), "");

    service.clearRequests();
    openBook("1");
    EXPECT_EQ(place(), "1:0");
    // Two of the four files were finished before the cancel and are kept, so just the other two
    // are requested.
    EXPECT_EQ(service.requests("GetBookItemFile").size(), 2);
}

TEST_F(Shelf, ReportsADownloadThatTheNetworkCutsOff)
{
    startStalledDownload();
    // Stopping the service breaks the connection that was held back, which ends the stall with an
    // error.
    service.stop();
    settle();
    EXPECT_EQ(prompt(), networkLost);
    EXPECT_EQ(promptButtons(), QStringList({"取消下載", "確定"}));
    choose("確定");

    service.start();
    choose("下載");
    EXPECT_EQ(place(), "1:0");
}

TEST_F(Shelf, DoesNotStartTheRestOfADownloadWithoutANetwork)
{
    startStalledDownload();
    choose("取消下載");
    service.goOffline();

    choose("下載");
    EXPECT_EQ(prompt(), downloadFailed);
    EXPECT_EQ(promptButtons(), QStringList{"確定"});
    choose("確定");
    EXPECT_EQ(place(), "");
    EXPECT_TRUE(button("下載"));
}

TEST_F(Shelf, ReportsEachFailureOfABookAndLetsItBeTriedAgain)
{
    start();
    // The rows follow the order of a download, index before updatelist. The same bad status gives
    // a different message at each step. A fault is used up by one request, so the next round gets
    // past it.
    const struct {
        QString request;
        ServiceFault fault;
        QString message;
    } failures[] = {
        {"GetBookFile*index", ServiceFault::status(), downloadFailed},
        {"GetBookFile*index", ServiceFault::body("<html>"), downloadFailed},
        {"GetBookFile*updatelist", ServiceFault::status(), networkLost},
        {"GetBookFile*updatelist", ServiceFault::body("<html>"), downloadFailed},
    };
    for (const auto& [request, fault, message] : failures) {
        SCOPED_TRACE(request.toStdString());
        service.fail(request, fault, 1);
        choose("下載");
        EXPECT_EQ(prompt(), message);
        choose("確定");
    }
    choose("下載");
    EXPECT_EQ(place(), "1:0");
}

TEST_F(Shelf, OpensNeitherARefusedBookNorOneWithoutASize)
{
    // Six characters repeated 300 times make 1800, enough to show that a long message does not
    // push its button off the stage.
    bookcase.books[0].message = QString("本書已下架。").repeated(300);
    bookcase.books[1].size = {0, 600};
    start();

    openBook("1");
    EXPECT_EQ(prompt(), "下載失敗，" + bookcase.books[0].message);
    EXPECT_LT(centreOf(button("確定")).y(), stage()->height());
    choose("確定");

    openBook("2");
    EXPECT_EQ(prompt(), downloadFailed);
    choose("確定");
    EXPECT_EQ(place(), "");
    // The files did arrive, so the shelf offers to download again although the book would not
    // open.
    EXPECT_TRUE(button("重新下載"));
}

TEST_F(Shelf, WarnsOfFilesThatADownloadGaveUp)
{
    start();
    // Given without a count, so the 404 is not limited to the first request for this file.
    service.fail("GetBookItemFile*blue.png", ServiceFault::status(404));
    openBook("1");
    EXPECT_EQ(place(), "1:0");
    EXPECT_EQ(prompt(), "檔案未完全載入，可能是檔案不存在或網路連線有問題。\r\n"
                        "本書內容呈現可能不完整，請確認網路正常連線後重新下載...");
    choose("確定");

    chooseFromMenu("回書櫃");
    openBook("2");
    EXPECT_EQ(prompt(), "");
}

TEST_F(Shelf, DownloadsAgainAtOnceIfNewerAndOtherwiseAsks)
{
    startWithBookDownloaded();
    choose("重新下載");
    EXPECT_EQ(prompt(), "您的書本已是最新版本，是否重新下載？");
    EXPECT_EQ(promptButtons(), QStringList({"確定", "不用了"}));
    choose("不用了");
    // The pattern covers both GetBookFile and GetBookItemFile, so declining must have fetched
    // nothing of the book.
    EXPECT_THAT(service.requests("GetBook*File"), testing::IsEmpty());

    choose("重新下載");
    // The message is a passing one, so it is read before settle() lets the download finish.
    push("確定");
    EXPECT_EQ(prompt(), "connecting...");
    settle();
    EXPECT_EQ(place(), "1:0");
    EXPECT_EQ(service.takeCalls("GetBookItemFile").size(), 4);

    chooseFromMenu("回書櫃");
    // A date one higher makes the published book newer, and the download then starts without the
    // question.
    ++bookcase.books[0].date;
    service.publish(bookcase);
    choose("重新下載");
    EXPECT_EQ(place(), "1:0");
    EXPECT_EQ(service.takeCalls("GetBookItemFile").size(), 4);
}

TEST_F(Shelf, ShowsTheFailureOfAConfirmedDownloadThatEndsAtOnce)
{
    startWithBookDownloaded();
    choose("重新下載");
    // The network may go only once the question is open. With the service already down, pressing
    // the button reports a failure instead of asking.
    service.goOffline();
    choose("確定");
    EXPECT_EQ(prompt(), networkLost);
    // A download that fails must leave the files of the earlier one in place.
    EXPECT_TRUE(holds("book1/red.png"));
}

TEST_F(Shelf, ClearsABookOnlyWhenConfirmed)
{
    startWithBookDownloaded();
    choose("清除");
    EXPECT_EQ(promptButtons(), QStringList({"確定", "取消"}));
    choose("取消");
    EXPECT_TRUE(holds("book1"));

    choose("清除");
    choose("確定");
    EXPECT_EQ(prompt(), "");
    EXPECT_FALSE(holds("book1"));
    EXPECT_TRUE(button("下載"));
}

} // namespace
} // namespace quillo::test
