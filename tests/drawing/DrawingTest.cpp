/*
 * Checks the drawing helpers by their pixels: shapes are put on a stage and read back from the
 * screen, while merged images are examined directly.
 */
#include "display/DisplayTree.h"
#include "drawing/BitmapUtil.h"
#include "pictures/Shape.h"
#include "support/StageTest.h"
#include "utils/ComUtils.h"

namespace quillo {

namespace {

using test::isColor;
using Drawing = test::StageTest;

TEST_F(Drawing, AFillStartsAfreshAndALineAddsToIt)
{
    Shape shape;
    addChild(stage(), &shape);
    ComUtils::drawRect(&shape, 300, 300, 0x00FF00, 1);
    // Replaces the 300 by 300 fill, and the fractions are cut off, not rounded.
    ComUtils::drawRect(&shape, 10.9, 20.9);
    EXPECT_EQ(shape.size(), QSizeF(10, 20));

    ComUtils::drawRoundRect(&shape, 100, 100, 0xFF0000, 0.5, 60);
    ComUtils::drawBorder(&shape, 4, 0x0000FF, 1, 200, 150);
    // Half-opaque red over black gives 128. The 60 acts as a diameter: from the corner's centre at
    // (70, 70), (88, 88) is about 25 away, within the radius of 30, and (95, 95) about 35.
    EXPECT_THAT(colorAt({50, 50}), isColor({128, 0, 0}));
    EXPECT_THAT(colorAt({88, 88}), isColor({128, 0, 0}));
    EXPECT_THAT(colorAt({95, 95}), isColor(Qt::black));
    EXPECT_THAT(colorAt({200, 75}), isColor(Qt::blue));
    EXPECT_THAT(colorAt({0, 120}), isColor(Qt::blue));
}

TEST(BitmapUtil, TheBottomImageIsCutOrPaddedToTheWidthOfTheTopOne)
{
    const QRgb faint = qRgba(201, 99, 3, 7);
    for (const int width : {15, 25}) {
        QImage top(20, 30, QImage::Format_ARGB32);
        QImage bottom(width, 9, QImage::Format_RGB32);
        top.fill(faint);
        bottom.fill(Qt::blue);
        // Passing false must leave both images usable, since the next call merges them again and
        // then empties them.
        BitmapUtil::mergeBitmap(top, bottom, false);

        const QImage merged = BitmapUtil::mergeBitmap(top, bottom);
        ASSERT_EQ(merged.size(), QSize(20, 39));
        EXPECT_EQ(merged.pixel(19, 29), faint);
        EXPECT_EQ(merged.pixel(14, 30), 0xFF0000FF);
        // A bottom image 15 wide leaves column 19 transparent.
        EXPECT_EQ(merged.pixel(19, 38), width < 20 ? 0 : 0xFF0000FF);
        EXPECT_TRUE(top.isNull() && bottom.isNull());
    }
}

} // namespace

} // namespace quillo
