/*
 * Supplies the steps that the tests on a book view share: it makes a book of plain colours,
 * installs it, fills the global data model from its index, and sets a view on the stage. Time is
 * moved on by advance(), so waits are exact. Colours derive from the spread's index, which lets
 * expectAtRestOn() tell from pixels which spread is open.
 */
#include "reader/BookTest.h"

#include "publishing/Publisher.h"
#include "settings/Settings.h"

#include <QtMath>

namespace quillo::test {

// The hue moves on by 50 degrees a spread: spread 7 has 350 and spread 8 has 40. Hues repeat only
// after 36 spreads.
QColor BookTest::leftOf(int index)
{
    return QColor::fromHsv(index * 50 % 360, 255, 250);
}

QColor BookTest::rightOf(int index)
{
    return QColor::fromHsv(index * 50 % 360, 120, 200);
}

publishing::Book BookTest::colouredBook(int spreads)
{
    publishing::Book book{.name = "山海之間", .size = {600, 400}};
    const auto file = [&book](const QColor& color) {
        const QString name = color.name() + ".png";
        book.files.insert(name, publishing::solidPicture(color, {30, 40}));
        return name;
    };
    book.cover = file(rightOf(0));
    for (int index = 1; index <= spreads; ++index)
        book.spreads.append({.left = file(leftOf(index)), .right = file(rightOf(index))});
    book.backCover = file(leftOf(spreads + 1));
    return book;
}

void BookTest::place(const publishing::Book& book)
{
    Settings& settings = Settings::getInstance();
    publishing::installBook(book, settings.bookCaseDir());
    settings.setBookDir(book.directory());
    BookDataModel& model = BookDataModel::getInstance();
    ASSERT_TRUE(model.setData(XmlElement::parse(publishing::indexXml(book)).value(), book.directory()));

    // The model is filled first, and the events are watched before the view joins the stage.
    view = std::make_unique<Rezi>(model);
    events.watch(view.get(), {ready, flipping, onCover, onBackCover, onSpread});
    view->resetSize(1, 100);
    addChild(stage(), view.get());
}

void BookTest::open(const publishing::Book& book)
{
    // Drops events left from an earlier book, which would end the wait below at once.
    events.take();
    place(book);
    ASSERT_TRUE(advanceUntil([this] { return !events.isEmpty(); }));
    EXPECT_THAT(events.take(), testing::ElementsAre(ready));
}

void BookTest::goTo(int index)
{
    view->jumpToPage(index);
    advance(600ms);
    events.take();
}

void BookTest::liftLeaf(qreal x)
{
    press(at(x));
    advance(500ms);
}

void BookTest::dragTo(qreal angle)
{
    // On a book 600 wide, 0 degrees gives x 600, 90 gives 300 and 180 gives 0.
    moveMouse(at(view->bookWidth() / 2 * (1 + std::cos(qDegreesToRadians(angle)))));
}

std::vector<int> BookTest::spreadsOnStage() const
{
    std::vector<int> indices;
    for (int index = 0; index < view->pagesLength(); ++index) {
        if (view->pageAt(index)->isOnStage())
            indices.push_back(index);
    }
    return indices;
}

void BookTest::expectAtRestOn(int index)
{
    ASSERT_EQ(view->pageIndex(), index);
    EXPECT_THAT(spreadsOnStage(), testing::ElementsAre(index));
    EXPECT_TRUE(view->pageAt(index)->isVisible());
    for (const Picture* half : {view->pageAt(index)->snapImageL(), view->pageAt(index)->snapImageR()})
        EXPECT_FALSE(half->isOnStage() && half->isVisible() && half->opacity() > 0);

    const QImage shown = screenshot();
    EXPECT_THAT(shown.pixelColor(at(150).toPoint()), isColor(index == 0 ? Qt::black : leftOf(index)));
    EXPECT_THAT(shown.pixelColor(at(450).toPoint()),
                isColor(index == view->lastIndex() ? Qt::black : rightOf(index)));
}

} // namespace quillo::test
