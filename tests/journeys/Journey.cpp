/*
 * Drives the whole application on a test stage, with a local service that publishes a small
 * two-book bookcase. The constructor only prepares the bookcase, so that a test can still change
 * it; start() publishes it and launches the application. Controls are then found by accessible
 * name and clicked, or keys are pressed. choose(), chooseFromMenu() and hit() end in settle(),
 * while push() returns at once, so that a test can look at a movement halfway.
 */
#include "journeys/Journey.h"

#include "controls/Button.h"

namespace quillo::test {

namespace {

// Longer than the shelf's move, a page turn or a panel's slide.
constexpr Duration restTime = 1500ms;

// One picture serves both pages and both thumbnails, so the colour on the stage tells which topic
// of book 1 is open.
publishing::Spread plainSpread(const QString& topic, const QString& title, const QString& picture)
{
    return {.topic = topic,
            .titleLeft = title,
            .left = picture,
            .right = picture,
            .thumbnailLeft = picture,
            .thumbnailRight = picture};
}

} // namespace

Journey::Journey()
{
    using publishing::solidPicture;
    // Place 0 is the cover, so these spreads are places 1 to 4: 港口, the third, is "1:3".
    publishing::Book first{
        .id = "1",
        .cover = "red.png",
        .backCover = "red.png",
        .topics = {{.subject = "山"}, {.subject = "海"}},
        .spreads = {plainSpread("1", "森林", "white.png"), plainSpread("1", "稜線", "white.png"),
                    plainSpread("2", "港口", "blue.png"), plainSpread("2", "燈塔", "blue.png")},
        .files = {{"blue.png", solidPicture(Qt::blue)},
                  {"green.png", solidPicture(Qt::green)},
                  {"red.png", solidPicture(Qt::red)},
                  {"white.png", solidPicture(Qt::white)}},
    };
    first.spreads[0].items = {picture, linkToBook2, linkToNoBook, linkToWeb};
    const publishing::Book second{
        .id = "2",
        .cover = "yellow.png",
        .spreads = {plainSpread("0", "", "yellow.png"), plainSpread("0", "", "yellow.png")},
        .files = {{"yellow.png", solidPicture(Qt::yellow)}},
    };
    bookcase = {.name = "島嶼書櫃",
                .categories = {{"全部", {"1", "2"}}, {"新書", {"2"}}, {"預告", {}}},
                .books = {first, second}};
    resizeStage(1024, 768);
}

void Journey::start()
{
    service.publish(bookcase);
    launch();
}

void Journey::restart()
{
    // The old application must be gone before the new one is built; assigning over it would let
    // both live for a moment.
    _application.reset();
    processEvents();
    launch();
}

void Journey::launch()
{
    _application = std::make_unique<QuilloM_ZEL>();
    // A failure here ends launch() alone; the caller goes on.
    ASSERT_TRUE(advanceUntil([&] { return !prompt().isEmpty() || shell().bookCasebox().isOnStage(); }));
    settle();
}

void Journey::settle()
{
    // A question or an error message counts as settled, because it waits for the reader and not
    // for work.
    EXPECT_TRUE(advanceUntil([&] {
        return prompt().isEmpty() || !shell().prompter().msgPanel().showLoading();
    })) << "Still waiting: "
        << prompt().toStdString();
    advance(restTime);
}

QString Journey::prompt()
{
    const MessagePanel& panel = shell().prompter().msgPanel();
    return panel.isOnStage() ? panel.message() : QString();
}

QStringList Journey::promptButtons()
{
    std::vector<Button*> buttons = descendants<Button>(&shell().prompter().msgPanel());
    // The tree's order need not be the order on the screen, so the captions are sorted by
    // position.
    std::ranges::sort(buttons, {}, [](const Button* button) { return centreOf(button).x(); });
    QStringList captions;
    for (const Button* button : buttons)
        captions.append(button->label());
    return captions;
}

QQuickItem* Journey::button(const QString& name)
{
    // A node that is covered or off the stage is passed over and the search goes on, so a name
    // used twice resolves to the one in reach.
    for (Node* button : descendants<Node>(stage())) {
        if (button->property("accessibleName") != name)
            continue;
        if (const QPointF centre = centreOf(button);
            stage()->contains(centre) && stage()->itemAt(centre) == button)
            return button;
    }
    return nullptr;
}

void Journey::push(const QString& name)
{
    const QQuickItem* found = button(name);
    ASSERT_TRUE(found) << "No button within reach is called " << name.toStdString();
    click(found);
}

void Journey::choose(const QString& name)
{
    push(name);
    settle();
}

void Journey::chooseFromMenu(const QString& name)
{
    // The bar may be on its way out, or about to be.
    moveMouse({stage()->width() / 2, stage()->height() - 1});
    advance(4s);
    // Coming from the bottom edge makes this a real move even if the pointer was already at the
    // top.
    moveMouse({stage()->width() / 2, 1});
    advance(restTime);
    choose(name);
}

void Journey::hit(Qt::Key key)
{
    pressKey(key);
    settle();
}

QString Journey::shelfBook()
{
    const BookCover* cover = shell().bookCasebox().bookCoverFlow()->currentCover();
    return cover ? cover->bookDbid() : QString();
}

void Journey::openBook(const QString& id)
{
    // Tries one direction, then the other, with at most one step fewer than there are books: with
    // two books, one Left and then one Right.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
        for (qsizetype step = 1; step < bookcase.books.size() && shelfBook() != id; ++step)
            hit(key);
    }
    ASSERT_EQ(shelfBook(), id);
    if (button("下載"))
        return choose("下載");
    click(shell().bookCasebox().bookCoverFlow()->currentCover()->mapToScene({0, 200}));
    settle();
}

QString Journey::place()
{
    // A book hidden behind the topics counts as not on show.
    const Rezi* rezi = shell().rezi();
    if (!rezi || !rezi->isOnStage() || !rezi->isVisible())
        return {};
    return BookDataModel::getInstance().dataBook()->bookDBID() + u':' + QString::number(rezi->pageIndex());
}

QPointF Journey::centreOfItem(const publishing::Item& item)
{
    // The box is in the book's own coordinates, so the mapping follows its scale and position;
    // `picture` has its centre at (200, 135) there. Needs an open book.
    return shell().rezi()->mapToScene(item.box.center());
}

} // namespace quillo::test
