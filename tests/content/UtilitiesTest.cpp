/*
 * Pins down exact results of the settings, the events, the device factor and the helpers for paths
 * and text, without a stage or a service. Tables of inputs and expected outputs drive the larger
 * tests, and a slow reference checks the conversion of HTML on random text. Settings and
 * Capabilities are shared objects that the tests change in place before calling what depends on
 * them.
 */
#include "core/Capabilities.h"
#include "events/BookCaseServiceEvent.h"
#include "events/BookCatEvent.h"
#include "events/BookPageEvent.h"
#include "events/CollectionEvent.h"
#include "events/DownloadFileEvent.h"
#include "events/FlipPageChangeEvent.h"
#include "events/FlipPageEvent.h"
#include "events/GeoEvent.h"
#include "events/MediaObjectEvent.h"
#include "events/NetEvent.h"
#include "events/PageEvent.h"
#include "events/ScaleEvent.h"
#include "settings/DeviceInfo.h"
#include "settings/Settings.h"
#include "support/TestSupport.h"
#include "utils/ComUtils.h"

#include <QRandomGenerator>

namespace quillo {

namespace {

TEST(Settings, TheScaleIsKeptInRangeAndAlwaysAnnounced)
{
    Settings& settings = Settings::getInstance();
    std::vector<double> scales;
    addEventListener(&settings, ScaleEvent::CHANGE_SCALE, &settings,
                     [&](ScaleEvent& event) { scales.push_back(event.scale); });
    // Values out of range are clamped: 7 becomes 5 and 0.2 becomes 0.5, while 2 passes through.
    // The second 7 changes nothing yet is still announced, and NaN, which fails ordinary
    // comparisons, ends as 5.
    for (const double scale : {7.0, 7.0, 0.2, 2.0, qQNaN()})
        settings.setBookScale(scale);
    EXPECT_THAT(scales, testing::ElementsAre(5, 5, 0.5, 2, 5));
}

TEST(Events, ARelayedJumpKeepsItsPayloadAndStopsBubbling)
{
    BookPageEvent event(BookPageEvent::JUMP_TO_BOOK_PAGE, "2", "7", "0", "0", true);
    // Set after construction, so the copy has it only if clone() carries over more than the
    // constructor arguments.
    event.sourcePageDBID = "3";
    const auto copy = event.clone();
    EXPECT_FALSE(copy->bubbles());
    EXPECT_EQ(dynamic_cast<BookPageEvent&>(*copy).sourcePageDBID, "3");
}

// Every class that is relayed either keeps both flags of the event it copies or drops both.
TEST(Events, ACopyKeepsTheFlagsOnlyWhereItsClassSaysSo)
{
    const std::pair<std::shared_ptr<Event>, bool> cases[] = {
        {std::make_shared<PageEvent>(PageEvent::JUMP_TO_PAGE, nullptr, "", "", true, true), false},
        {std::make_shared<BookCatEvent>(BookCatEvent::CATEGORY_CHANGED, nullptr, true, true), false},
        {std::make_shared<BookCaseServiceEvent>(BookCaseServiceEvent::ALL_COMPLETE, std::nullopt, true, true),
         false},
        {std::make_shared<CollectionEvent>(CollectionEvent::CAT_CHANGED, 2, nullptr, true, true), false},
        {std::make_shared<NetEvent>(NetEvent::NET_CONNECT_FAIL, true, true), true},
        {std::make_shared<DownloadFileEvent>(DownloadFileEvent::DOWNLOAD_CANCEL, "", true, true), true},
        {std::make_shared<GeoEvent>(GeoEvent::RADIUS_CHANGE, 5, 1, 2, true, true), true},
        {std::make_shared<ScaleEvent>(ScaleEvent::CHANGE_SCALE, 2, true, true), true},
        {std::make_shared<FlipPageEvent>(FlipPageEvent::FLIP_PAGE_COMPLETE, 1, -1, true, true), true},
        {std::make_shared<FlipPageChangeEvent>(FlipPageChangeEvent::CHANGE_ROTATION_Y, 9, true, true), true},
    };
    for (const auto& [event, keeps] : cases) {
        const auto copy = event->clone();
        EXPECT_EQ(copy->type(), event->type());
        // Comparing the flags as a pair rejects a copy that keeps one and drops the other.
        EXPECT_EQ(std::pair(copy->bubbles(), copy->cancelable()), std::pair(keeps, keeps)) << event->type();
    }

    const auto media = MediaObjectEvent(MediaObjectEvent::MEDIA_CLICK, nullptr, {}, true).clone();
    EXPECT_TRUE(media->bubbles());
    // Built without coordinates, the event holds 999 for both, which lies outside the real ranges
    // of 180 and 90 degrees.
    const auto geo = GeoEvent(GeoEvent::RADIUS_CHANGE, 5).clone();
    EXPECT_EQ(std::pair(dynamic_cast<GeoEvent&>(*geo).longitude, dynamic_cast<GeoEvent&>(*geo).latitude),
              std::pair(999.0, 999.0));
}

TEST(DeviceInfo, TheFactorFollowsDensityThenSize)
{
    // Densities 199 and 200, and 280 and 281, stand on either side of a limit. Width and height
    // are not interchangeable: at 240, 600 by 1024 gives 0.67 but 1024 by 600 gives 1.
    const std::tuple<int, int, int, double> cases[] = {
        {240, 600, 1024, 0.67}, {240, 1024, 600, 1},    {199, 4000, 3000, 0.67}, {200, 800, 600, 1},
        {280, 4000, 3000, 1},   {281, 1536, 2048, 1.5}, {281, 2047, 1536, 1.35},
    };
    for (const auto& [density, x, y, factor] : cases)
        EXPECT_EQ(DeviceInfo::factorFor(density, x, y), factor) << density << ' ' << x << ' ' << y;
}

TEST(ComUtils, LocalAddressesTakeTheFormOfTheSystem)
{
    // A "dir" ends in exactly one separator, whether or not the path had one. Windows paths get
    // backslashes and no scheme, and the lower-case system name yields an empty address.
    const std::tuple<const char*, char, const char*, const char*, const char*> cases[] = {
        {"Linux 6", '/', "/a/b.jpg", "", "file:///a/b.jpg"},
        {"iPad3,1", '/', "/a/b", "dir", "file:///a/b/"},
        {"Mac OS", '/', "/a/b/", "dir", "file:///a/b/"},
        {"Windows 10", '\\', "C:\\a/b", "dir", "C:\\a\\b\\"},
        {"linux", '/', "/a", "", ""},
    };
    for (const auto& [os, separator, path, kind, address] : cases) {
        Capabilities::current().os = os;
        Capabilities::current().pathSeparator = QLatin1Char(separator);
        EXPECT_EQ(ComUtils::getRealPathWithOS(path, kind), address);
    }
}

TEST(ComUtils, ContentCanNameOnlyFilesOfTheBookcase)
{
    Settings& settings = Settings::getInstance();
    settings.setBookDir("書 1");
    // An empty name is ignored, so the book folder stays at the one set before.
    settings.setBookDir("");
    const QString book = settings.bookRootDir();
    const QString root = "file://" + settings.bookCaseDir();

    // The space, '#', '?' and "%20" must come through as written, neither encoded nor decoded.
    EXPECT_EQ(ComUtils::contentAddress(book, "p/#1?%20.jpg"), root + "書 1/p/#1?%20.jpg");
    // Climbing out of the book is allowed while the result stays in the bookcase. A leading slash,
    // as in the next check, counts from the given folder and not from the root of the disk.
    EXPECT_EQ(ComUtils::contentAddress(book, "../common/a.jpg"), root + "common/a.jpg");
    EXPECT_EQ(ComUtils::contentAddress(settings.bookCaseDir(), "/etc/passwd"), root + "etc/passwd");
    // From a book, ".." arrives at the bookcase itself, which is no file. The name bookcase2 is of
    // the kind that a prefix comparison without the closing slash would let through.
    for (const char* name : {"", "..", "../../lock", "../../bookcase2/a"})
        EXPECT_EQ(ComUtils::contentAddress(book, name), "") << name;
    // The folder is checked as well as the name: it must be absolute and lie within the bookcase.
    for (const QString& folder : QStringList{"", "relative/", "/etc/", settings.bookCaseDir() + "../"})
        EXPECT_EQ(ComUtils::contentAddress(folder, "passwd"), "") << folder.toStdString();
}

TEST(ComUtils, HtmlBecomesPlainText)
{
    // Breaks count in either case and neighbouring ones collapse into one blank. "<br/>" is
    // dropped like an ordinary tag, entities stay, and blanks in a text without tags are left
    // alone.
    const std::pair<const char*, const char*> cases[] = {
        {"<p>Hello</p><p>World</P>", "Hello\r\n\r\nWorld\r\n\r\n"},
        {"A<br><BR></br>B", "A\r\n\r\nB"},
        {"A<br/>B&amp;", "AB&amp;"},
        {"<>x > y a<b", "x > y ab"},
        {"\r\n\r\n\r\n\r\n", "\r\n\r\n\r\n\r\n"},
        {"", ""},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(ComUtils::return_No_Formate2(html), text);
}

// The plain way, which searches and copies the whole text for every tag.
QString slowPlainText(QString text)
{
    const QString blank = "\r\n\r\n";
    for (qsizetype open; (open = text.indexOf('<')) >= 0;) {
        // With no '>' to close it, the search gives -1 and max() falls back to open, so the length
        // is 1 and just the '<' goes: "a<b" becomes "ab".
        const qsizetype length = std::max(text.indexOf('>', open), open) - open + 1;
        const bool isBreak = QStringList{"</P>", "</BR>", "<BR>"}.contains(text.mid(open, length).toUpper());
        text.replace(open, length, isBreak ? blank : QString());
        // Runs after a tag of whatever kind, and removes at most one blank, the first doubled one
        // in the whole text.
        if (const qsizetype twice = text.indexOf(blank + blank); twice >= 0)
            text.remove(twice, blank.size());
    }
    return text;
}

TEST(ComUtils, BreaksCollapseExactlyAsTheyWouldTagByTag)
{
    // Halves of a blank are among the pieces because removing a tag can join them: "\r\n", "<b>",
    // "\r\n" leaves a whole blank.
    const std::array pieces{
        "<br>", "</br>", "<b>", "<", ">", "\r", "\n", "\r\n", "\r\n\r\n", "\r\n\r\n\r\n\r\n", "x"};
    // The fixed seed makes a failing text come up again on the next run.
    QRandomGenerator random(1);
    for (int round = 0; round < 20'000; ++round) {
        QString html;
        for (int count = random.bounded(16); count > 0; --count)
            html += pieces.at(random.bounded(int(pieces.size())));
        ASSERT_EQ(ComUtils::return_No_Formate2(html), slowPlainText(html)) << html.toStdString();
    }
}

} // namespace

} // namespace quillo
