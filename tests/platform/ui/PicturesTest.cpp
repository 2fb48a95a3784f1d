/*
 * Loads, caches and records pictures made of noise, then compares the bytes held in memory and the
 * pixels on screen. Pixels enter the shared PictureCache when a picture is shown or prepared, and
 * leave it again to keep within a budget. Loads report later and the cache has workers, so the
 * tests process events or wait before they check.
 */
#include "core/Storage.h"
#include "pictures/EncodedPicture.h"
#include "pictures/Image.h"
#include "pictures/Recording.h"
#include "pictures/Shape.h"
#include "support/StageTest.h"

#include <QRandomGenerator>

namespace quillo {
namespace {

using namespace test;
using testing::ElementsAre;

struct Pictures : StageTest {
    /// A picture in which no two neighbouring pixels are alike, so that any shift shows.
    static QString noise(const QString& name, const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        // Seeded from the name with a fixed hash seed, so a name gives the same pixels throughout
        // a run.
        QRandomGenerator random(quint32(qHash(name, 0)));
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, random.generate() | 0xFF000000);
        }
        QString path = Storage::instance().directory() + '/' + name;
        // BMP keeps the pixels exactly. The format is given outright, so a file named .png holds
        // BMP data too and has to be recognised by its content.
        image.save(path, "BMP");
        return path;
    }

    PictureCache& cache = PictureCache::instance();
};

TEST_F(Pictures, ALoadReportsLaterAndCostsPixelsOnlyInSight)
{
    Image image;
    EventLog log(&image, {Image::COMPLETE, IOErrorEvent::IO_ERROR});
    image.load("file:///missing.png");
    // Replaces the load of the missing file, whose error must then not be heard. The #, ? and %
    // belong to the file's name and must not be read as parts of a URL.
    image.load("file://" + noise("書 #1?%20.png", {200, 100}));
    EXPECT_TRUE(log.isEmpty());
    processEvents();
    EXPECT_THAT(log.take(), ElementsAre(Image::COMPLETE));

    // Set before the image joins the stage, so that it is out of sight from the first frame on.
    image.setX(900);
    addChild(stage(), &image);
    screenshot();
    EXPECT_EQ(cache.bytesHeld(), 0);
    image.setX(0);
    screenshot();
    EXPECT_EQ(cache.bytesHeld(), 200 * 100 * 4);
}

TEST_F(Pictures, WhatIsNoPictureOrClaimsAnAbsurdSizeFails)
{
    const QString huge = noise("huge.bmp", {4, 4});
    // A BMP file keeps its width and height in the eight bytes from offset 18, so the file now
    // claims another size while its pixel data is still that of 4 by 4.
    writeFile(huge, fileContent(huge).replace(18, 8, QByteArray::fromHex("60ea000060ea0000")));
    const QString text = Storage::instance().directory() + "/text.png";
    writeFile(text, "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>");

    Image image;
    EventLog log(&image, {Image::COMPLETE, IOErrorEvent::IO_ERROR});
    for (const QString& address : {huge, text, QString(), Storage::instance().directory()}) {
        image.load(address);
        processEvents();
        EXPECT_THAT(log.take(), ElementsAre(IOErrorEvent::IO_ERROR)) << address.toStdString();
    }
}

TEST_F(Pictures, TheCacheHoldsItsBudgetKeepingWhatIsShownAndWhatIsNearest)
{
    const PixelGrid grid{{100, 100}, {0, 0, 100, 100}};
    std::vector<PictureSourcePtr> pictures;
    for (int i = 0; i < 12; ++i)
        pictures.push_back(EncodedPicture::fromFile(noise(QString::number(i), grid.size)));
    Picture shown(stage());
    shown.setPicture(pictures.back());
    screenshot();

    cache.setBudget(4 * grid.bytes());
    // The number is both index and distance. Picture 0 comes first but is the nearest, so dropping
    // the oldest would lose it. The shown picture takes one of the four places, and 10, the
    // farthest, has to go.
    for (const int distance : {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) {
        cache.prepare(pictures[distance], grid, distance);
        // Finishes each picture before the next is asked for, which fixes the order in which they
        // arrive.
        cache.waitForWorkers();
    }

    EXPECT_LE(cache.bytesHeld(), 4 * grid.bytes());
    EXPECT_TRUE(cache.find(*pictures.back(), grid));
    EXPECT_TRUE(cache.find(*pictures.front(), grid));
    EXPECT_FALSE(cache.find(*pictures[10], grid));
}

TEST_F(Pictures, ARecordingMatchesTheLiveNodeToThePixelAtAnyScale)
{
    Node view(stage());
    Node spread(&view);
    Picture photo(&spread);
    photo.setPicture(EncodedPicture::fromFile(noise("photo", {900, 700})));
    photo.setPosition({10.3, 7.7});
    photo.setSize({380.4, 250});
    Shape frame(&spread);
    frame.strokeLine(QRectF(0, 0, 120.5, 80), 3, Qt::yellow);
    frame.setPosition({150.2, 100.9});

    Picture halves[2];
    for (const int side : {0, 1}) {
        // The halves meet at x = 200, which cuts through both the photo and the frame (150.2 to
        // 270.7), so a gap or shift at the seam would show.
        const QRectF area(200 * side, 0, 200, 300);
        halves[side].setPicture(std::make_shared<Recording>(spread, area, Qt::black));
        halves[side].setPosition(area.topLeft());
        halves[side].setRestingPlace(&view, area.topLeft());
    }

    for (const qreal scale : {1.0, 0.731, 1.618}) {
        view.setScale(scale);
        view.setX(50.5 * scale);
        removeChildren(&view);
        addChild(&view, &spread);
        const QImage live = screenshot();

        // The view holds either the live node or the halves, so the two screenshots show the same
        // place drawn in two ways.
        removeChildren(&view);
        for (Picture& half : halves)
            addChild(&view, &half);
        EXPECT_LE(largestDifference(screenshot(), live), 2) << scale;
    }
}

} // namespace
} // namespace quillo
