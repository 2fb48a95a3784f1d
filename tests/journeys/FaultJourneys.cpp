/*
 * Puts the reader under conditions it cannot control: a full disk, a folder without write access,
 * damaged stores, malformed books and random input. The tests set up the condition, act through
 * the same buttons and keys as a reader, and then check that stored books survive and that the
 * shelf still works. Limits and permissions apply beyond a single call, so they are lifted before
 * the final checks, which read the disk or download again.
 */
#include "core/Storage.h"
#include "journeys/Journey.h"
#include "settings/Settings.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

namespace quillo::test {
namespace {

using namespace publishing;

/// Takes away the right to write anywhere in a folder, for as long as it lives.
class ReadOnlyFolder {
public:
    // The modes are changed before the identity, because once the thread counts as nobody it may
    // no longer change files that belong to others.
    explicit ReadOnlyFolder(QString folder)
        : _folder(std::move(folder))
    {
        allowWriting(false);
        // The super-user writes wherever it likes, so meanwhile this thread, which does all the writing,
        // counts as nobody. Everyone may still read and search, as before.
        if (geteuid() == 0)
            setfsuid(65534);
    }
    ~ReadOnlyFolder()
    {
        // Undone in reverse order: the thread needs its own identity back before it may change the
        // modes.
        if (geteuid() == 0)
            setfsuid(0);
        allowWriting(true);
    }

private:
    // Sets fixed modes and does not remember the earlier ones. Folders become 0555 and files 0444
    // when writing is forbidden, and 0755 and 0644 when it is allowed.
    void allowWriting(bool allowed) const
    {
        const QFile::Permissions reading = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFile::Permissions searching = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const QFile::Permissions writing = allowed ? QFile::WriteOwner : QFile::Permissions();
        QDirIterator entries(_folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                             QDirIterator::Subdirectories);
        // The iterator lists what is below the folder but not the folder itself, so that is
        // handled here. Reading and searching stay allowed, which lets the walk go on.
        QFile::setPermissions(_folder, reading | searching | writing);
        while (entries.hasNext()) {
            const QString entry = entries.next();
            // Folders need the search right to be entered, while files must not become executable.
            QFile::setPermissions(entry, reading | writing |
                                             (entries.fileInfo().isDir() ? searching : QFile::Permissions()));
        }
    }

    QString _folder;
};

class Faults : public Journey {
protected:
    static QString inStorage(const QString& name) { return Storage::instance().directory() + '/' + name; }

    /// Answers whatever is open, until only the shelf is left.
    void returnToShelf()
    {
        // Closing one prompt can open another, so this takes several rounds, with a bound so that
        // it ends. The refusing answers are tried before the confirming one, so that a question is
        // declined rather than accepted.
        for (int attempt = 0; attempt < 8; ++attempt) {
            settle();
            for (const char* name : {"取消", "不用了", "確定", "關閉"}) {
                if (button(name))
                    choose(name);
            }
        }
        // With nothing left to answer, a book may still be open, and its menu leads back.
        if (!shell().bookCasebox().isOnStage())
            chooseFromMenu("回書櫃");
    }
};

TEST_F(Faults, AFullDiskFailsADownloadAndLosesNothing)
{
    start();
    openBook("1");
    chooseFromMenu("回書櫃");

    // No file can grow while this holds.
    std::signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit is 0. The hard one stays unlimited, so the soft one can be raised again
    // without special rights. With the signal ignored, a write that would extend a file returns an
    // error instead of ending the process.
    rlimit limit{0, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    openBook("2");
    EXPECT_TRUE(prompt().startsWith("下載失敗")) << prompt().toStdString();
    choose("確定");
    // Book 1 was downloaded before the limit was set and must still open and turn its pages.
    openBook("1");
    hit(Qt::Key_Right);
    EXPECT_EQ(place(), "1:1");
    chooseFromMenu("回書櫃");

    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    // A fresh Store reads the file from the disk, so this sees what was really saved and not a
    // value kept in memory.
    EXPECT_EQ(Store(inStorage("stores/QuillosStatus.json")).value("book1").toString(), "Y");
    // The failed download must not leave partial files behind.
    EXPECT_TRUE(QDir(Storage::instance().temporaryDirectory()).isEmpty());
    openBook("2");
    EXPECT_EQ(place(), "2:0");
}

TEST_F(Faults, AReadOnlyFolderStillShowsWhatItHoldsAndLosesNothing)
{
    start();
    openBook("1");
    chooseFromMenu("回書櫃");
    // Taken while writing is still allowed, to compare with the folder after the failed attempts.
    const QStringList files = QDir(Settings::getInstance().bookCaseDir() + "book1").entryList(QDir::Files);

    {
        // Lives to the end of this block, so the checks below it run with writing allowed again.
        const ReadOnlyFolder readOnly(Storage::instance().directory());
        restart();
        openBook("1");
        hit(Qt::Key_Right);
        EXPECT_EQ(place(), "1:1");
        chooseFromMenu("回書櫃");

        openBook("2");
        EXPECT_TRUE(prompt().startsWith("下載失敗")) << prompt().toStdString();
        choose("確定");
        // Goes back to book 1. Its version is current, so the download has to be confirmed before
        // it starts and fails.
        hit(Qt::Key_Left);
        choose("重新下載");
        choose("確定");
        EXPECT_TRUE(prompt().startsWith("下載失敗")) << prompt().toStdString();
        choose("確定");
    }

    EXPECT_EQ(Store(inStorage("stores/QuillosStatus.json")).value("book1").toString(), "Y");
    EXPECT_EQ(QDir(Settings::getInstance().bookCaseDir() + "book1").entryList(QDir::Files), files);
    // A store that merely cannot be written must not be set aside as damaged.
    EXPECT_EQ(QDir(inStorage("stores")).entryList(QDir::Files).filter(".damaged"), QStringList());
    openBook("2");
    EXPECT_EQ(place(), "2:0");
}

TEST_F(Faults, DamagedStoresCountAsEmpty)
{
    // Valid JSON with values of the wrong type stands beside bytes that are no JSON at all. The
    // position 1e300 is a proper number, but far off the stage.
    const std::pair<QString, QByteArray> stores[] = {
        {"QuillosStatus", R"({"book1": ["Y"], "book2": 1})"},
        {"QuillosPubDate", "\xFF\xFE{"},
        {"QuillosCollection", R"({"collectionCats": [7, null], "collectionItems": {"w": "x"}})"},
        {"FloatButtonPosition", R"({"posX": 1e300, "posY": "low"})"},
        {"DoruzedEzevErazuvuzEzizaZizedo", ""}};
    for (const auto& [name, content] : stores)
        writeFile(inStorage("stores/" + name + ".json"), content);

    start();
    // The label shows that ["Y"] is not taken for "Y": the book counts as not downloaded.
    choose("下載");
    EXPECT_EQ(place(), "1:0");
    // The menu button must be within reach in spite of the stored position.
    EXPECT_TRUE(button("選單"));
    chooseFromMenu("我的收藏");
    EXPECT_TRUE(button("關閉"));
}

TEST_F(Faults, HostileContentNeitherEscapesNorStopsTheReader)
{
    // The image address leads to the test's own service, so a text shown as markup would betray
    // itself by a request for "bait".
    const QString markup = "<img src='" + service.rootUrl() + "/bait'><h1>%1";
    const QByteArray photo = photoJpeg(1, {300, 400});
    QByteArray giant = photo;
    // In a JPEG the marker FF C0 is followed by two bytes of length and one of precision, so
    // height and width begin at offset 5 with two bytes each. The picture data stays that of 300
    // by 400.
    giant.replace(giant.indexOf("\xFF\xC0") + 5, 4, QByteArray::fromHex("ea60ea60")); // 60000 by 60000
    // Lies in the storage folder but outside the bookcase. Its colour is what look() searches the
    // screen for.
    writeFile(inStorage("secret.png"), solidPicture(Qt::magenta));
    QByteArray entities = "<!DOCTYPE a [<!ENTITY e0 SYSTEM 'file:///etc/passwd'>";
    // Each entity names the previous one twice, so e1 holds two copies of e0 and e39 would expand
    // to 2 to the power of 39, over 500 billion.
    for (int i = 1; i < 40; ++i)
        entities += QString("<!ENTITY e%1 '&e%2;&e%2;'>").arg(i).arg(i - 1).toUtf8();
    const QByteArray book = "<book><bookWidth>800</bookWidth><bookHeight>600</bookHeight><bookName>";

    // Puts one file name into the picture, thumbnail, preview and sound of a spread, and into an
    // item of each listed kind.
    const auto spreadOf = [](const QString& file, const Overrides& numbers = {}) {
        Spread spread{.topic = "1", .left = file, .thumbnailLeft = file, .preview = file, .sound = file};
        for (const char* kind : {"image", "text", "sound", "video", "swf", "states"}) {
            spread.items.append({.kind = kind,
                                 .file = file,
                                 .html = "<font size=1e9>字",
                                 .borderColor = "#fff",
                                 .borderWidth = 1,
                                 .autoPlay = true,
                                 .states = {{file}, {file}},
                                 .overrides = numbers});
        }
        return spread;
    };
    // Gives the same text to each of the numeric attributes, so that one bad number is tried in
    // position, size, opacity and timing together.
    const auto everywhere = [](const QString& number) {
        Overrides numbers;
        for (const char* name : {"x", "y", "width", "height", "d", "alpha", "borderWidth", "timeInterval"})
            numbers.insert(name, number);
        return numbers;
    };

    struct Case {
        Book book;
        // Left empty, the book is served just as it is published.
        QString request; ///< Answered with `answer` in place of what is published.
        QByteArray answer;
    };
    // Each row becomes a book of its own. The 200,000 nested tags would exhaust the stack of a
    // parser that recurses once per level. The value 1e308 is close to the largest double, and
    // 2,000,000,000 fits a 32-bit integer but its double does not.
    const Case cases[] = {
        {{.cover = "../../secret.png",
          .spreads = {spreadOf("../../secret.png"), spreadOf(inStorage("secret.png"))}},
         "updatelist",
         "<a><item><folder>../../</folder><fileName>planted</fileName></item></a>"},
        {{.listing = {{"directory", "../escaped"}}}},
        {{}, "index", entities + "]><a>" + book + "&e39;&e0;</bookName></book></a>"},
        {{},
         "index",
         "<a>" + book + QByteArray("<b>").repeated(200'000) + QByteArray("</b>").repeated(200'000) +
             "</bookName></book></a>"},
        {{.spreads = {spreadOf("p", everywhere("1e308")), spreadOf("p", everywhere("-5")),
                      spreadOf("p", everywhere("NaN")), spreadOf("p", everywhere("99999"))},
          .files = {{"p", photo}}}},
        {{.size = {2'000'000'000, 1}, .spreads = {spreadOf("p")}, .files = {{"p", photo}}}},
        {{.size = {1, 2'000'000'000}, .spreads = {spreadOf("p")}, .files = {{"p", photo}}}},
        {{.cover = "giant",
          .spreads = {spreadOf("cut"), spreadOf("giant")},
          .files = {{"cut", photo.left(photo.size() / 2)}, {"giant", giant}}}},
        {{.name = markup, .topics = {{.subject = markup, .brief = markup}}, .spreads = {spreadOf("p")}}},
        {{.message = markup}},
    };
    bookcase.name = markup;
    bookcase.categories = {{.name = markup}};
    bookcase.books.clear();
    for (const Case& hostile : cases) {
        Book& listed = bookcase.books.emplace_back(hostile.book);
        // The size already includes the new book, so ids start at 1 and follow the order of the
        // rows.
        listed.id = QString::number(bookcase.books.size());
        listed.shelfCover = solidPicture(Qt::white);
        if (listed.topics.isEmpty())
            listed.topics = {{}};
        bookcase.categories[0].books.append(listed.id);
        if (!hostile.request.isEmpty())
            service.fail(listed.pubDbid() + "&fileName=" + hostile.request,
                         ServiceFault::body(hostile.answer));
    }
    // The photo cut in half makes the JPEG decoder print this warning, which is expected here.
    allowWarning("Corrupt JPEG data");

    const auto look = [] {
        // Scaling without smoothing picks existing pixels and does not blend them, so magenta can
        // be compared exactly while just 64 by 48 points are examined.
        const QImage screen = screenshot().scaled(64, 48);
        for (int pixel = 0; pixel < 64 * 48; ++pixel)
            ASSERT_NE(screen.pixelColor(pixel % 64, pixel / 64), QColor(Qt::magenta));
        for (const QQuickItem* item : descendants<QQuickItem>(stage())) {
            if (item->inherits("QQuickText")) {
                // A failed assertion here leaves the lambda and not the test, so the remaining
                // books are still tried.
                ASSERT_EQ(item->property("textFormat").toInt(), Qt::PlainText);
            }
        }
    };
    start();
    for (const Book& listed : std::as_const(bookcase.books)) {
        SCOPED_TRACE(listed.id.toStdString());
        openBook(listed.id);
        look();
        if (button("確定"))
            choose("確定");
        // Refusing to open is an accepted outcome. What counts is that the reader carries on with
        // the next book.
        if (place().isEmpty())
            continue;
        for (qsizetype turn = 0; turn < listed.spreads.size(); ++turn) {
            hit(Qt::Key_Right);
            look();
        }
        // A book opens at 0 and each key press moves on by one, so a book with four spreads ends
        // at 4.
        EXPECT_EQ(place().section(':', 1).toInt(), listed.spreads.size());
        chooseFromMenu("主題");
        look();
        chooseFromMenu("回書櫃");
    }

    // Neither the folder in the update list nor the directory in the listing may place anything in
    // the storage folder.
    EXPECT_FALSE(QFile::exists(inStorage("planted")));
    EXPECT_FALSE(QFile::exists(inStorage("escaped")));
    EXPECT_TRUE(service.requests("bait").isEmpty());
}

TEST_F(Faults, RandomInputLeavesTheReaderUsable)
{
    bookcase.books[0].spreads[0].items.removeLast(); // The web engine has nothing to add here but time.
    start();
    openBook("1");

    // Without the variable the value is 0 and the seed 1, so an ordinary run repeats itself, and
    // another number gives another sequence.
    QRandomGenerator random(qEnvironmentVariableIntValue("QUILLO_TEST_SEED") + 1);
    const auto somewhere = [&] {
        // Keeps at least one pixel away from the edges of the stage.
        return QPointF(1 + random.bounded(stage()->width() - 2), 1 + random.bounded(stage()->height() - 2));
    };
    const auto clickUnlessItLeaves = [](const QPointF& point) {
        // The name is looked up before the click, since the two buttons excluded below would lead
        // out of the reader.
        const QString name = stage()->itemAt(point)->property("accessibleName").toString();
        if (name != "結束" && name != "資訊")
            click(point);
    };
    const auto clickAButton = [&] {
        std::vector<QPointF> reachable;
        // Clicks land on whole pixels, and a closed panel waits just past the right edge.
        const QRect window(0, 0, int(stage()->width()), int(stage()->height()));
        for (Node* node : descendants<Node>(stage())) {
            const QPointF centre = node->mapToScene(node->boundingRect().center());
            if (node->handCursor() && node->isVisible() && window.contains(centre.toPoint()))
                reachable.push_back(centre);
        }
        // There may be nothing to click at the moment, and an index cannot be drawn from an empty
        // list.
        if (!reachable.empty())
            clickUnlessItLeaves(reachable[random.bounded(int(reachable.size()))]);
    };
    // Listed three times among twelve entries, the button click makes up about a quarter of the
    // steps.
    const std::function<void()> actions[] = {
        clickAButton,
        clickAButton,
        clickAButton,
        [&] { clickUnlessItLeaves(somewhere()); },
        [&] {
            moveMouse({stage()->width() / 2, 1});
        },
        [&] { pressKey(Qt::Key(Qt::Key_Left + random.bounded(4))); },
        [&] { drag(somewhere(), somewhere()); },
        [&] { swipe(somewhere(), somewhere()); },
        [&] { pinch(stage()->boundingRect().center(), 0.3 + random.bounded(3.0)); },
        [&] { turnWheel(somewhere(), random.bounded(2) ? 1 : -1); },
        [&] { resizeStage(random.bounded(600, 1100), random.bounded(500, 900)); },
        [&] {
            // The picture exists while a book is open, so on the shelf this step does nothing.
            if (!place().isEmpty())
                doubleClick(centreOfItem(picture));
        },
    };
    for (int step = 0; step < 600; ++step) {
        actions[random.bounded(int(std::size(actions)))]();
        // The pause is drawn from 0 to 699, so an action can arrive while the previous one is
        // still under way.
        advance(Duration(random.bounded(700)));
    }

    // A fixed size comes first, so that the closing checks do not depend on the last random one.
    // Choosing the category of all books then makes sure that book 2 can be found.
    resizeStage(1024, 768);
    returnToShelf();
    choose("全部");
    openBook("2");
    hit(Qt::Key_Right);
    EXPECT_EQ(place(), "2:1");
}

} // namespace
} // namespace quillo::test
