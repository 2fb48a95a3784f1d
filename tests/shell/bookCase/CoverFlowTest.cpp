/*
 * Checks the shelf of covers in numbers and pixels: where each cover stands, which one takes a
 * click, what its buttons offer, and how pictures, reflections and failures are drawn. The middle
 * cover faces the viewer, and those beside it are turned and partly hidden. The shelf leaves
 * hidden parts undrawn and may hold no bitmap for covers that show just an edge, so some tests
 * draw a scene twice, sparingly and whole, and compare the two. Pictures decode as late as the
 * first drawing, which is why a screenshot comes before some checks.
 */
#include "events/BookCoverEvent.h"
#include "pictures/PictureCache.h"
#include "records/VoBookInfo.h"
#include "shell/bookCase/BookCaseTest.h"

namespace quillo::test {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class CoverFlowTest : public BookCaseTest {
protected:
    // The buttons lie below the front cover. A book not yet downloaded has one in the centre; a
    // downloaded one has a pair, 100 to either side.
    static constexpr QPointF frontCover{640, 400};
    static constexpr QPointF onlyButton{640, 620};
    static constexpr QPointF leftButton{540, 620};
    static constexpr QPointF rightButton{740, 620};

    std::tuple<qreal, qreal, qreal> poseOf(size_t index) const
    {
        const BookCover* cover = shelf().covers().at(index);
        return {cover->x(), cover->depth(), cover->rotationY()};
    }

    void showOnly(const QByteArray& picture) { show({.books = {{.shelfCover = picture}}}); }

    /// Has every cover draw all of itself, as though nothing hid any of it, and nothing draw their edges.
    void drawEveryCoverWhole() const
    {
        for (BookCover* cover : shelf().covers()) {
            cover->standBehind(nullptr);
            cover->setEdgeShownElsewhere(false);
        }
        for (CoverEdgeLayer* layer : descendants<CoverEdgeLayer>(&shelf()))
            layer->setVisible(false);
    }

    /// The software renderer may move an edge by a pixel, but a wrong cut costs a whole strip.
    static int straysBetween(const QImage& a, const QImage& b)
    {
        int strays = 0;
        for (int y = 200; y < 700; ++y) {
            for (int x = 100; x < 1180; ++x)
                strays += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 20;
        }
        return strays;
    }
};

TEST_F(CoverFlowTest, StandsTheMiddleCoverInFrontAndSpacesTheRestToFit)
{
    const QStringList all{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    show({.categories = {{"十", all}, {"二", all.first(2)}, {"五", all.first(5)}}, .books = books(10)});
    // The first of ten is four places from the middle but only 388.75 away, so a fuller shelf
    // stands closer together.
    EXPECT_THAT(poseOf(0), FieldsAre(251.25, 180, -60));
    EXPECT_THAT(poseOf(4), FieldsAre(640, 0, 0));

    click(tab(1));
    advance(switchTime);
    // An even number has no exact middle, and the earlier of the two candidates is in front: index
    // 0 of two, index 4 of ten.
    EXPECT_THAT(poseOf(0), FieldsAre(640, 0, 0));
    EXPECT_THAT(poseOf(1), FieldsAre(970, 180, 60));

    click(tab(2));
    advance(switchTime);
    // The nearest side cover stands 330 from the middle, 640 - 330 = 310, and with five books the
    // next is 80 further out, at 230.
    EXPECT_THAT(poseOf(0), FieldsAre(230, 180, -60));
    EXPECT_THAT(poseOf(1), FieldsAre(310, 180, -60));
}

TEST_F(CoverFlowTest, SideCoversFaceTheMiddleAndTheNearerOneTakesTheClick)
{
    show({.books = books(5)});
    for (const auto& [index, outwards] : {std::pair(1, -125), std::pair(3, 125)}) {
        // The height on the screen of the cover's vertical line at x. Perspective makes the nearer
        // edge taller, so a taller outer edge means that the cover is turned to face the middle.
        const auto heightAt = [cover = shelf().covers().at(size_t(index))](qreal x) {
            return cover->mapToScene({x, 325}).y() - cover->mapToScene({x, 0}).y();
        };
        EXPECT_GT(heightAt(outwards), heightAt(-outwards) * 1.1);
    }

    // Here the fourth cover lies over the fifth.
    click(shelf().covers().at(3)->mapToScene({110, 160}));
    EXPECT_EQ(currentBook(), "4");
    advance(switchTime);
    // The third cover is now the nearest on the left and lies over the second where they overlap.
    click(shelf().covers().at(2)->mapToScene({-110, 160}));
    EXPECT_EQ(currentBook(), "3");
}

TEST_F(CoverFlowTest, OffersTheCommandsThatTheDownloadStatusAllows)
{
    show({.books = books(3)});
    QString commanded;
    addEventListener(&box, BookEvent::DOWNLOAD_BOOK, &box,
                     [&](BookEvent& event) { commanded = event.bookInfo->dbid(); });
    const auto commands = [this] {
        for (const QPointF& place : {frontCover, leftButton, rightButton})
            click(place);
        return log.take();
    };

    // Before the download neither the cover nor the places of the two side buttons respond.
    EXPECT_THAT(commands(), IsEmpty());
    click(onlyButton);
    EXPECT_THAT(log.take(), ElementsAre(BookEvent::DOWNLOAD_BOOK));
    EXPECT_EQ(commanded, "2");

    Settings::getInstance().setDownloaded("book2", true);
    // The shelf doesn't watch the settings, so the buttons follow a changed download status only
    // after this call.
    box.resetButtonStatus();
    EXPECT_THAT(commands(),
                ElementsAre(BookEvent::VIEW_BOOK, BookEvent::CLEAR_BOOK, BookEvent::RE_DOWNLOAD_BOOK));

    Settings::getInstance().setDownloaded("book2", false);
    box.resetButtonStatus();
    EXPECT_THAT(commands(), IsEmpty());
}

TEST_F(CoverFlowTest, AMoveBeyondTheEndStillRunsAWholeSwitch)
{
    show({.books = books(1)});
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
        pressKey(key);
        // The button takes no click while a switch runs, even one that leads nowhere; otherwise a
        // download event would precede the settling.
        click(onlyButton);
        advance(switchTime);
        EXPECT_THAT(log.take(), ElementsAre(settled));
    }
    advance(2s);
    EXPECT_TRUE(Clock::instance().isIdle());
}

TEST_F(CoverFlowTest, ACoverThatFailsIsAnEmptyPlaceThatStillWorks)
{
    writeFile(Settings::getInstance().bookCaseDir() + "../outside.png", publishing::solidPicture(Qt::red));
    auto list = books(4);
    list[0].shelfCover = "no picture";
    // The file exists and is a red picture, but it lies outside the bookcase's folder. This book
    // is the one in front, so red would show if the path were followed.
    list[1].listing["coverFile"] = "../outside.png";
    list[2].listing["coverFile"] = "missing.png";
    list[3].listing["coverFile"] = "";
    show({.books = list});
    EXPECT_THAT(colorAt(frontCover), isColor(floorColor));

    click(centreOf(shelf().covers().at(2)) + QPointF(0, 100));
    advance(switchTime);
    click(onlyButton);
    EXPECT_EQ(currentBook(), "3");
    EXPECT_THAT(log.take(), ElementsAre(settled, BookEvent::DOWNLOAD_BOOK));
}

TEST_F(CoverFlowTest, ThePictureStandsOnTheFloorOverItsFadingMirrorImage)
{
    // Square, white at the very bottom and green above that.
    QImage picture(500, 500, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // Fills the bottom 20 rows in one run, which works because a row of 500 four-byte pixels has
    // no padding.
    std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(480)), 500 * 20, 0xFFFFFFFF);
    showOnly(publishing::png(picture));

    const QImage screen = screenshot();
    // The picture is drawn 250 wide and high, from (515, 325) down to the floor at 575, so its
    // white strip is 10 high. Just below, the mirrored white covers the floor at about 35 percent:
    // 31 + 0.35 * 224 is about 109. Further down the green fades until the bare floor shows at
    // 650.
    const std::pair<QPoint, QColor> expectations[] = {
        {{520, 324}, floorColor},         {{520, 325}, Qt::green},
        {{514, 400}, floorColor},         {{515, 400}, Qt::green},
        {{764, 400}, Qt::green},          {{765, 400}, floorColor},
        {{520, 574}, Qt::white},          {{520, 575}, QColor(109, 109, 109)},
        {{520, 597}, QColor(26, 70, 26)}, {{520, 624}, QColor(28, 50, 28)},
        {{520, 650}, floorColor},
    };
    for (const auto& [place, color] : expectations)
        EXPECT_THAT(screen.pixelColor(place), isColor(color, 3)) << place.x() << ", " << place.y();
}

TEST_F(CoverFlowTest, AReflectionHidesThoseBehindIt)
{
    show({.categories = {{"少", {"1", "2", "3"}}, {"多", {"1", "2", "3", "4", "5", "6", "7"}}},
          .books = books(7)});
    // A height of 340 is 15 below the foot of the cover, in its reflection. Here this cover is the
    // last on its side, with nothing behind it.
    const QPointF place = shelf().covers().at(2)->mapToScene({100, 340});
    const QColor alone = colorAt(place);

    click(tab(1));
    advance(switchTime);
    // The fifth of seven stands in the same place, now with two covers behind it. The colour must
    // match, so their reflections may not shine through.
    EXPECT_THAT(colorAt(shelf().covers().at(4)->mapToScene({100, 340})), isColor(alone, 3));
}

TEST_F(CoverFlowTest, LeavingOutWhatIsHiddenChangesNothingOnTheScreen)
{
    auto list = books(12);
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, QColor(255, 255, 0, 100), Qt::white};
    for (int index = 0; index < list.size(); ++index)
        list[index].shelfCover = publishing::solidPicture(colors[index % 5], {50, index == 7 ? 40 : 65});
    // Every fifth cover is partly transparent and the eighth is shorter than the rest, so more of
    // their neighbours behind stays visible and has to be drawn.
    show({.books = list});
    screenshot();

    pressKey(Qt::Key_Right);
    // The first comparison falls in the middle of the move, the second at its end, 800 ms after
    // the key.
    for (const Duration time : {100ms, 700ms}) {
        advance(time);
        const QImage sparing = screenshot();
        drawEveryCoverWhole();
        EXPECT_LT(straysBetween(screenshot(), sparing), 2000);
    }
}

TEST_F(CoverFlowTest, OnACrowdedShelfCoversThatShowOnlyAnEdgeHoldNoBitmapAndLookTheSame)
{
    // The short cover and the see-through one show more of those behind them than an edge, and one cover far
    // from the middle does not decode.
    allowWarning("libpng error");
    auto list = books(60);
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::white};
    for (int index = 0; index < list.size(); ++index) {
        const QColor color = index == 33 ? QColor(255, 255, 0, 100) : colors[index % 4];
        list[index].shelfCover = publishing::solidPicture(color, {50, index == 27 ? 40 : 65});
    }
    list[5].shelfCover = publishing::undecodablePicture({50, 65});
    show({.books = list});
    // Its edge is made, and the cover hears that its picture does not decode.
    screenshot();
    processEvents();
    EXPECT_FALSE(shelf().covers().at(5)->picture().picture());

    // At rest, and on the way to the next cover.
    for (const Duration time : {0ms, 100ms, 700ms}) {
        advance(time);
        const QImage sparing = screenshot();
        // Drops bitmaps that nothing uses any more, so the count covers only what the sparing
        // drawing needs.
        PictureCache::instance().releaseUnused();
        const qint64 sparingBytes = PictureCache::instance().bytesHeld();
        drawEveryCoverWhole();
        EXPECT_LT(straysBetween(screenshot(), sparing), 2000);
        // Drawing all covers whole must take more than three times the memory, or too many bitmaps
        // were held before.
        EXPECT_LT(sparingBytes * 3, PictureCache::instance().bytesHeld());
        if (time == 0ms)
            pressKey(Qt::Key_Left);
    }

    // A cover from far away comes to the middle with all of its picture.
    for (int step = 0; step < 25; ++step)
        pressKey(Qt::Key_Right);
    advance(switchTime);
    // Thirty was in front, the key to the left made it 29, and 25 steps to the right lead to 54.
    EXPECT_EQ(currentBook(), "54");
    EXPECT_THAT(colorAt(frontCover), isColor(colors[53 % 4]));
}

TEST_F(CoverFlowTest, CoversOfAbsurdProportionsCostLittleAndStillShow)
{
    auto list = books(3);
    list[0].shelfCover = publishing::solidPicture(Qt::red, {30000, 1});
    list[1].shelfCover = publishing::solidPicture(Qt::blue, {1, 30000});
    show({.books = list});

    // The tall picture is the middle one. It reaches almost to the top of the screen, while an
    // ordinary cover begins at about 250.
    EXPECT_THAT(colorAt({640, 5}), isColor(Qt::blue));
    // At a width of 250 a picture of 1 x 30000 in true proportion would be 7.5 million high, so
    // its bitmap has to be bounded.
    EXPECT_LT(PictureCache::instance().bytesHeld(), 4 << 20);
}

TEST_F(CoverFlowTest, ACoverReportsOnceAndAnEmptyAddressAtOnce)
{
    BookCover cover(std::make_shared<VoBookInfo>());
    EventLog reports(&cover, {BookCoverEvent::LOAD_COMPLETE, BookCoverEvent::LOAD_ERROR});
    cover.loadFile();
    // The error is there before any event is processed, whereas the missing file below reports
    // only afterwards.
    EXPECT_THAT(reports.take(), ElementsAre(BookCoverEvent::LOAD_ERROR));

    cover.loadFile("/missing.png");
    EXPECT_TRUE(reports.isEmpty());
    processEvents();
    EXPECT_THAT(reports.take(), ElementsAre(BookCoverEvent::LOAD_ERROR));
}

TEST_F(CoverFlowTest, ACoverWhosePictureDoesNotDecodeEndsEmptyWithAnError)
{
    allowWarning("libpng error");
    const QString file = Settings::getInstance().bookCaseDir() + "undecodable.png";
    writeFile(file, publishing::undecodablePicture({50, 65}));
    const QImage empty = screenshot();

    BookCover cover(std::make_shared<VoBookInfo>());
    cover.setPosition(frontCover);
    addChild(stage(), &cover);
    EventLog reports(&cover, {BookCoverEvent::LOAD_COMPLETE, BookCoverEvent::LOAD_ERROR});
    cover.loadFile(file);
    processEvents();
    // Loading succeeds because the picture is not decoded yet. The screenshot makes the cover
    // draw, the decoding fails, and the error arrives with the events after it.
    EXPECT_THAT(reports.take(), ElementsAre(BookCoverEvent::LOAD_COMPLETE));
    screenshot();
    processEvents();
    EXPECT_THAT(reports.take(), ElementsAre(BookCoverEvent::LOAD_ERROR));
    // The cover is still on the stage but must leave no trace, not even a reflection.
    EXPECT_EQ(largestDifference(screenshot(), empty), 0);
}

} // namespace quillo::test
