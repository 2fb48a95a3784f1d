/*
 * Checks container skins by the pixels they draw. One test styles a box step by step and samples
 * points on and beside its content, the other scrolls a viewport and follows the indicator. Each
 * step builds on the styles set before it, so their order matters.
 */
#include "controls/Scroller.h"
#include "controls/SkinnableContainer.h"
#include "theme/SkinTest.h"

namespace quillo::test {
namespace {

using ContainerSkins = SkinTest;

TEST_F(ContainerSkins, BackgroundsFollowOnlyTheStylesThatTheyRead)
{
    const struct {
        QString skin;
        QColor unstyled;
        bool coloured, rounded;
    } members[] = {
        {"skins/blackTheme/BorderSkin", 0x636363, true, true},
        {"skins2/BorderSkin", 0x636363, true, false},
        {"book/skins/CollectionItemBorderSkin2", ground, true, false},
        {"skins/blackTheme/CollectionItemBorderSkin2", 0x333333, false, false},
        {"book/components/topic/BorderSkin", 0x292929, false, false},
    };
    for (const auto& [skin, unstyled, coloured, rounded] : members) {
        SCOPED_TRACE(qPrintable(skin));
        auto* box = declare<SkinnableContainer>(R"(SkinnableContainer {
            width: 100; height: 100
            Rectangle { x: 60; y: 40; width: 20; height: 20; color: "lime" }
        })");
        box->setSkinClass(skin);
        EXPECT_THAT(colorIn(box, 30, 50), isColor(unstyled));

        box->setBackgroundColor(Qt::red);
        box->setBackgroundAlpha(0.5);
        // (30, 50) lies beside the lime rectangle. Red at half alpha gives 127.5 in red and
        // nothing in green or blue, so 0xC04040 leaves 64 per channel for what shows through.
        EXPECT_THAT(colorIn(box, 30, 50), isColor(coloured ? QColor(0xC04040) : unstyled));
        // The middle of the content, which the background may neither cover nor fade. QML's lime
        // is Qt::green.
        EXPECT_THAT(colorIn(box, 70, 50), isColor(Qt::green));

        const QImage square = screenshot();
        box->setCornerRadius(30);
        EXPECT_EQ(screenshot() != square, rounded);

        box->resetBackgroundColor();
        box->setBackgroundAlpha(1);
        // The radius is still 30, but this point lies clear of the rounded corners.
        EXPECT_THAT(colorIn(box, 30, 50), isColor(unstyled));

        box->setEnabled(false);
        EXPECT_EQ(box->skin()->opacity(), 0.5);
    }
}

TEST_F(ContainerSkins, AScrollerMarksItsPlaceOnTheAxisThatOverflows)
{
    auto* scroller = declare<Scroller>(R"(Scroller {
        width: 100; height: 150
        viewport: Flickable { contentWidth: 100; contentHeight: 450 }
    })");
    const QQuickItem* mark = scroller->part("verticalIndicator");
    EXPECT_FALSE(isBlank(screenshot()));
    EXPECT_FALSE(scroller->part("horizontalIndicator")->isVisible());

    const qreal inset = mark->y();
    // 300 is the end of the way, 450 of content less 150 of view. There the gap below the mark has
    // to match the gap above it at the start.
    scroller->viewport()->setProperty("contentY", 300);
    EXPECT_NEAR(mark->y() + mark->height(), 150 - inset, 0.5);

    scroller->setSkinClass("book/components/itemRenderers/NoScrollBarScrollerSkin");
    EXPECT_TRUE(isBlank(screenshot()));
}

} // namespace
} // namespace quillo::test
