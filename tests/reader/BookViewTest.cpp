/*
 * Takes a whole book view through opening, turning, jumping, links, topics and unloading, with
 * books that are in part damaged or absurd. The tests build a book, open it through the BookTest
 * fixture, act on the view or the pointer, and move the clock on by exact amounts before they look
 * at pixels, events or the items on the stage. Spreads of the book's list start at 0, but the view
 * counts the front cover as 0, so spreads[0] is the view's index 1.
 */
#include "events/BookPageEvent.h"
#include "events/MediaObjectEvent.h"
#include "mediaObjects/BasicMedia.h"
#include "pool/FlipPool.h"
#include "reader/BookTest.h"

#include <QtEndian>

namespace quillo::test {

namespace {

using publishing::solidPicture;
using testing::ElementsAre;
using testing::IsEmpty;

class BookView : public BookTest {
protected:
    /// The colouredBook() with these items on its first spread, and a picture for each primary colour.
    static publishing::Book bookWith(const QList<publishing::Item>& items)
    {
        publishing::Book book = colouredBook();
        book.spreads[0].items = items;
        for (const QString name : {"red", "green", "blue"})
            book.files.insert(name, solidPicture(QColor(name), {60, 60}));
        return book;
    }
};

TEST_F(BookView, BecomesReadyHalfASecondAfterItsSpreadsAndDecodesOnlyTheFirstFew)
{
    place(colouredBook(200));
    processEvents();
    // Both calls come before the view is ready and must have no effect, not even a delayed one.
    view->nextPage();
    view->jumpToPage(3);
    advance(499ms);
    EXPECT_THAT(events.take(), IsEmpty());
    advance(1ms);
    EXPECT_THAT(events.take(), ElementsAre(ready));

    // The 200 spreads and the two covers.
    EXPECT_EQ(spreadsOnStage().size(), 202);
    EXPECT_THAT(colorAt(at(150)), isColor(Qt::black));
    EXPECT_THAT(colorAt(at(450)), isColor(rightOf(0)));
    PictureCache::instance().waitForWorkers();
    // The limit is 4,800,000 bytes, room for five pictures of the book's own size at four bytes a
    // pixel, with 202 spreads on the stage.
    EXPECT_LT(PictureCache::instance().bytesHeld(), 5 * 600 * 400 * 4);
}

TEST_F(BookView, TheBoardNamesTheBookBesideTheFrontCover)
{
    open();
    BookInfoBoard* board = descendants<BookInfoBoard>(view.get()).at(0);
    EXPECT_EQ(board->infoText(), "山海之間\r\n製作：Orvane\r\n發佈日期：2024/01/01");
    const QImage withBoard = screenshot();
    board->setVisible(false);
    EXPECT_NE(screenshot(), withBoard);

    // Only the first eight digits make the date, so the trailing 99 is dropped. Below, seven
    // digits are too few and the line is left out, as it is for an empty maker, while an empty
    // name keeps its line.
    board->setBookInfo("書", "", "2023123199");
    EXPECT_EQ(board->infoText(), "書\r\n發佈日期：2023/12/31");
    board->setBookInfo("", "某人", "2023123");
    EXPECT_EQ(board->infoText(), "\r\n製作：某人");
}

TEST_F(BookView, TheDefaultBackgroundFillsInForAnUnnamedHalfAndFailuresHoldNothingBack)
{
    publishing::Book book = bookWith({});
    book.defaultBackground = "blue";
    book.cover.clear();
    book.spreads[0] = {.right = "red", .preview = "missing"};
    book.spreads[1] = {.left = "red", .right = "missing"};
    book.spreads[2] = {.left = "../../outside.png"};
    open(book);

    // A half without a name gets the blue default, and so does one whose name leads out of the
    // book's folder. A half that names a missing file stays black, and a cover without a picture
    // gets no default either.
    const std::array<QColor, 2> halves[] = {
        {Qt::black, Qt::black}, {Qt::blue, Qt::red}, {Qt::red, Qt::black}, {Qt::blue, Qt::blue}};
    for (int index = 0; const auto& [left, right] : halves) {
        SCOPED_TRACE(index);
        goTo(index++);
        EXPECT_THAT(colorAt(at(150)), isColor(left));
        EXPECT_THAT(colorAt(at(450)), isColor(right));
    }
    EXPECT_THROW(view->pageAt(0)->setData(view->pageAt(1)->data()), std::logic_error);
    EXPECT_THROW(view->pageAt(1)->setCoverPath("red"), std::logic_error);
}

TEST_F(BookView, ObjectsReplaceThePreviewAtTheFirstLandingAndStackByDepth)
{
    // The boxes overlap along x: blue covers 0 to 100, cyan 40 to 140, red 80 to 180 and green 120
    // to 220. Red and green share a depth, so at x 150 the later one in the list must win.
    publishing::Book book = bookWith({
        {.box = {80, 0, 100, 100}, .depth = 3, .file = "red"},
        {.kind = "text", .box = {40, 0, 100, 100}, .depth = 2, .description = ".", .background = "#00FFFF"},
        {.box = {0, 0, 100, 100}, .depth = 1, .file = "blue"},
        {.box = {120, 0, 100, 100}, .depth = 3, .file = "green"},
        {.file = "missing"},
        {.kind = "hologram"},
    });
    book.spreads[0].preview = "preview";
    book.files.insert("preview", solidPicture(Qt::magenta, {60, 40}));
    open(book);
    view->nextPage();
    advance(600ms);
    // At this moment the preview still stands where the blue picture will be, while the text is
    // already up.
    EXPECT_THAT(colorAt(at(20, 50)), isColor(Qt::magenta));
    EXPECT_THAT(colorAt(at(100, 50)), isColor(Qt::cyan));

    advance(500ms);
    for (int visit = 0; visit < 2; ++visit) {
        expectAtRestOn(1);
        for (const auto& [x, color] : {std::pair(20, "blue"), {60, "cyan"}, {100, "red"}, {150, "green"}})
            EXPECT_THAT(colorAt(at(x, 50)), isColor(QColor(color))) << "x " << x;
        // Six items were given; the missing file and the unknown kind leave no object behind.
        EXPECT_EQ(descendants<BasicMedia>(view->pageAt(1)).size(), 4);
        goTo(2);
        goTo(1);
    }
}

TEST_F(BookView, APictureThatDoesNotDecodeLeavesItsSpreadOnceThatIsFound)
{
    allowWarning("libpng error");
    const QRectF box(100, 0, 100, 100);
    const struct {
        const char* holder;
        publishing::Spread spread;
        // Zero where a case leaves it out. The later state needs 1.5 seconds, because the object
        // has to switch to it before its failure can be met.
        Duration wanted; ///< Until the picture is shown.
    } cases[] = {
        {"picture", {.items = {{.box = box, .file = "garbage", .doubleClickable = true}}}},
        {"first state",
         {.items =
              {{.kind = "states", .box = box, .doubleClickable = true, .states = {{"garbage"}, {"red"}}}}}},
        {"later state",
         {.items = {{.kind = "states",
                     .box = box,
                     .doubleClickable = true,
                     .autoPlay = true,
                     .interval = 1,
                     .states = {{"red"}, {"garbage"}}}}},
         1500ms},
        {"background", {.left = "garbage"}},
        {"preview", {.preview = "garbage"}},
    };
    publishing::Book book = bookWith({});
    book.files.insert("garbage", publishing::undecodablePicture());
    book.spreads.clear();
    for (const auto& [holder, spread, wanted] : cases) {
        book.spreads.append(spread);
        // A text leaves the preview in place, and shows that a double click is heard.
        book.spreads.back().items.append(
            {.kind = "text", .box = {400, 0, 100, 100}, .description = "文字", .doubleClickable = true});
    }
    open(book);

    for (int index = 1; const auto& [holder, spread, wanted] : cases) {
        SCOPED_TRACE(holder);
        Page* page = view->pageAt(index);
        goTo(index++);
        advance(wanted);
        // Has the pictures drawn; the events processed next let the removal of a failed one
        // follow.
        screenshot();
        processEvents();
        // The text alone is left of the objects.
        EXPECT_EQ(descendants<BasicMedia>(page).size(), 1);
        EXPECT_TRUE(std::ranges::none_of(descendants<Image>(page), [](const Image* image) {
            return image->source().endsWith("garbage");
        }));

        EventLog doubleClicks(view.get(), {MediaObjectEvent::MEDIA_DOUBLE_CLICK});
        // The failed object was to stand here and to take double clicks, so silence shows that it
        // is gone. The click on the text proves that the log would have heard it.
        doubleClick(at(150, 50));
        EXPECT_TRUE(doubleClicks.isEmpty());
        doubleClick(at(450, 50));
        EXPECT_EQ(doubleClicks.types().size(), 1);
    }
}

TEST_F(BookView, LinksLeadWithinTheBookOrGoToTheOwnerWithTheirSource)
{
    using publishing::Jump;
    // A jump names a page and, if given, a book. The second link names book 1, which is this one,
    // and so stays inside; the third names a page the book does not have; the fourth belongs to
    // book 7.
    open(bookWith({
        {.box = {100, 0, 100, 100}, .file = "red", .jump = Jump{"3"}},
        {.kind = "text", .box = {200, 0, 100, 100}, .description = "目錄", .jump = Jump{"4", "1"}},
        {.box = {300, 0, 100, 100}, .file = "red", .jump = Jump{"99"}},
        {.box = {400, 0, 100, 100}, .file = "red", .jump = Jump{"8", "7"}},
    }));
    QStringList handedOn;
    addEventListener(view.get(), BookPageEvent::JUMP_TO_BOOK_PAGE, view.get(), [&](BookPageEvent& event) {
        handedOn << event.targetBookDBID << event.targetPageDBID << event.sourceBookDBID
                 << event.sourcePageDBID;
    });

    // Pairs each link's x with the spread where the view ends. The last two leave it on spread 1,
    // and only the fourth link hands an event to the owner.
    for (const auto& [x, landing] : {std::pair(150, 3), {250, 4}, {350, 1}, {450, 1}}) {
        goTo(1);
        click(at(x, 50));
        advance(500ms);
        expectAtRestOn(landing);
    }
    EXPECT_THAT(handedOn, ElementsAre("7", "8", "1", "1"));
}

TEST_F(BookView, AClickSwitchesTheStateOfTheObjectThatItNames)
{
    open(bookWith({
        {.kind = "states", .id = "50", .box = {100, 0, 100, 100}, .states = {{"red"}, {"blue"}}},
        {.box = {400, 0, 100, 100}, .file = "green", .switches = publishing::StateSwitch{"50", "2"}},
    }));
    goTo(1);
    EXPECT_THAT(colorAt(at(150, 50)), isColor(Qt::red));
    click(at(450, 50));
    advance(2s);
    EXPECT_THAT(colorAt(at(150, 50)), isColor(Qt::blue));
}

TEST_F(BookView, StepsBetweenTheFirstSpreadsOfTopics)
{
    publishing::Book book = colouredBook();
    book.topics = {{.subject = "山"}, {.subject = "海"}};
    // Topic 1 covers the view's indices 1 and 2, and topic 2 starts at index 4. Going back from 4
    // therefore has to land on 1, the first of its topic, and not on 2.
    book.spreads[0].topic = book.spreads[1].topic = "1";
    book.spreads[3].topic = "2";
    open(book);
    EXPECT_EQ(BookDataModel::getInstance().topics()->at(0)->dataPages().size(), 2);

    view->nextTopic();
    // Comes while the jump to the first topic is under way and is ignored, so the view lands on 1
    // and not on 2.
    view->nextPage();
    advance(600ms);
    view->nextTopic(); // The flip has not landed yet.
    advance(1s);
    expectAtRestOn(1);
    view->nextTopic();
    advance(500ms);
    expectAtRestOn(4);
    view->prevTopic();
    advance(500ms);
    expectAtRestOn(1);
    view->jumpToPageDBID("");
    advance(500ms);
    expectAtRestOn(0);
}

TEST_F(BookView, UnloadingAtAnyMomentEndsEverything)
{
    publishing::Book book = bookWith({{.file = "red"}, {.kind = "text", .description = "文字"}});
    book.defaultBackground = "blue";
    // Wraps an action so that the book is opened first. The moments that do without it stop
    // somewhere inside the loading.
    const auto opened = [&](auto then) {
        return [&, then] {
            open(book);
            then();
        };
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"loading the default background", [&] { place(book); }},
        {"loading the spreads", [&] { place(colouredBook()); }},
        {"before the leaves", [&] { place(book), advance(200ms); }},
        {"holding", opened([&] { click(at(590)); })},
        {"dragging", opened([&] { click(at(590)), advance(600ms); })},
        {"flipping", opened([&] { view->nextPage(), advance(100ms), view->nextPage(), screenshot(); })},
        {"awaiting the landing", opened([&] { view->nextPage(), advance(700ms); })},
        {"jumping", opened([&] { view->jumpToPage(3), advance(300ms); })},
        {"loading objects", opened([&] { view->jumpToPage(1), Clock::instance().advance(500ms); })},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        // Each moment is reached twice, once to unload the view and once to destroy it outright.
        // After unloading, calls and swipes must bring no event, the view must hold no items, and
        // the clock must have nothing left to run.
        reach();
        view->unload();
        events.take();
        view->nextPage();
        view->jumpToPage(2);
        swipe(at(500), at(200));
        advance(2s);
        EXPECT_THAT(events.take(), IsEmpty());
        EXPECT_THAT(view->childItems(), IsEmpty());
        EXPECT_TRUE(Clock::instance().isIdle());

        // A view may also be dropped without having been unloaded.
        reach();
        view.reset();
        advance(2s);
    }
}

TEST_F(BookView, TheOwnerMayUnloadItFromAnyOfItsEvents)
{
    for (const EventType type : {flipping, onSpread}) {
        for (const bool jumps : {false, true}) {
            open();
            addEventListener(view.get(), type, view.get(), [this] { view->unload(); });
            jumps ? view->jumpToPage(2) : view->nextPage();
            advance(2s);
            // The event that unloaded the view must be the last one, so nothing after it in the
            // same turn may be sent.
            EXPECT_EQ(events.take().back(), type);
            EXPECT_THAT(spreadsOnStage(), IsEmpty());
        }
    }
}

TEST_F(BookView, LeavesServeTheNextBookAtItsOwnSize)
{
    // A book of covers alone, so the first turn already uses a leaf.
    open(colouredBook(0));
    view->nextPage();
    FlipPage* leaf = descendants<FlipPage>(view.get()).at(0);
    view->unload();
    // Unloading has given the leaf back already, so the pool refuses it a second time.
    EXPECT_FALSE(FlipPool::getInstance().returnFlipPage(leaf));

    publishing::Book small = colouredBook();
    small.size = {300, 200};
    open(small);
    view->nextPage();
    // The very same leaf serves the smaller book. It must have taken on the height of 200, so y
    // 190 shows the page and y 210 the stage.
    EXPECT_THAT(descendants<FlipPage>(view.get()), ElementsAre(leaf));
    advance(490ms);
    EXPECT_THAT(colorAt(at(10, 190)), isColor(leftOf(1)));
    EXPECT_THAT(colorAt(at(10, 210)), isColor(Qt::black));
}

TEST_F(BookView, AbsurdSizesShowNothingAndTheBookGoesOn)
{
    QByteArray giant = publishing::photoJpeg(1, {16, 16});
    // Rewrites the size in the JPEG's frame header. After the two bytes of the marker come two of
    // length and one of precision, hence the 5; then height and width follow with two bytes each,
    // and a single write sets both to 60000. Decoded at four bytes a pixel, that would take 14.4
    // GB.
    qToBigEndian<quint32>(60000U << 16 | 60000U, giant.data() + giant.indexOf("\xFF\xC0") + 5);
    QList<publishing::Item> items{{.file = "giant"}};
    // Three kinds with three sizes make nine items, each with the same bad value for its x, width
    // and height.
    for (const QString kind : {"image", "text", "states"}) {
        for (const QString size : {"abc", "-40", "1e12"}) {
            items.append({.kind = kind,
                          .file = "red",
                          .description = "文字",
                          .states = {{"red"}},
                          .overrides = {{"x", size}, {"w", size}, {"h", size}}});
        }
    }
    publishing::Book book = bookWith(items);
    book.files.insert("giant", giant);
    book.spreads[1].left = "giant";

    // The usual size runs first, so the bad items are also met in a sound book. Empty, negative
    // and huge books follow in the same process.
    for (const QSize size : {book.size, QSize(0, 0), QSize(-600, 400), QSize(INT_MAX, INT_MAX)}) {
        book.size = size;
        open(book);
        for (int turn = 0; turn < 2; ++turn) {
            view->nextPage();
            // Four steps of 300 ms give each turn 1.2 seconds to land, with a drawing at every
            // step.
            for (int frame = 0; frame < 4; ++frame) {
                advance(300ms);
                screenshot();
            }
        }
        // Each of the two turns must start and land as usual, whatever could not be shown.
        EXPECT_THAT(events.take(), ElementsAre(flipping, onSpread, flipping, onSpread));
        EXPECT_LT(PictureCache::instance().bytesHeld(), 64 << 20);
    }
}

} // namespace

} // namespace quillo::test
