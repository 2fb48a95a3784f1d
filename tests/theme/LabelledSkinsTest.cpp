/*
 * Checks the skins of buttons, tabs and button bars through their sizes, the properties of their
 * parts and rendered pixels. Where a state matters it is set on the skin directly, so no pointer
 * is involved. A look is judged by comparing screenshots taken before and after a change. Changes
 * add up, as a control keeps its label, colour and size while the next property is tried.
 */
#include "controls/ButtonBar.h"
#include "controls/ImageButton.h"
#include "theme/SkinTest.h"

#include <QAccessible>
#include <QTemporaryDir>

namespace quillo::test {
namespace {

using LabelledSkins = SkinTest;

TEST_F(LabelledSkins, PlainButtonsKeepTheirMinimumAndOnlyDim)
{
    const struct {
        QString skin;
        QSizeF minimum;
        bool labelled, tinted, rounded;
    } members[] = {
        {"skins/RecButtonSkin", {6, 6}, false, false, true},
        {"skins/CustomButton", {21, 21}, true, true, true},
        {"skins2/MsgButtonSkin", {150, 60}, true, true, false},
        {"skins/ImageButtonSkin", {12, 12}, true, false, false},
    };
    for (const auto& [skin, minimum, labelled, tinted, rounded] : members) {
        SCOPED_TRACE(qPrintable(skin));
        auto* button = show<ImageButton>(skin);
        // Growing the size to the minimum changes nothing only if both width and height already
        // reach it.
        EXPECT_EQ(button->size().expandedTo(minimum), button->size());
        button->setSize({1, 1});
        EXPECT_EQ(button->size(), minimum) << "a host that asks for less";

        // Reaches or exceeds each minimum in the table, so the size is taken as it is. The radius
        // of 25 used below also stays under half of the height.
        button->setSize({160, 60});
        // Compares the whole stage before and after the change. The change is not undone, so each
        // call starts from the look that the last one left.
        const auto changesTheLook = [](const auto& change) {
            const QImage before = screenshot();
            change();
            return screenshot() != before;
        };
        EXPECT_EQ(changesTheLook([&] { button->setLabel("確定"); }), labelled);
        EXPECT_EQ(changesTheLook([&] { button->setChromeColor(Qt::red); }), tinted);
        EXPECT_EQ(changesTheLook([&] { button->setCornerRadius(25); }), rounded);
        EXPECT_FALSE(changesTheLook([&] { button->skin()->setState("over"); }));
        EXPECT_FALSE(changesTheLook([&] { button->skin()->setState("down"); }));
        button->setEnabled(false);
        EXPECT_EQ(button->skin()->opacity(), 0.5);
    }
}

TEST_F(LabelledSkins, AMessageButtonKeepsItsMinimumAndStillFollowsItsLayout)
{
    // The layout asks for 100 x 40, since 100 / 2.5 is 40, and both sides are raised to the
    // minimum of 150 x 60.
    auto* button = declare<Button>("Button { property real asked: 100; skinClass: \"skins2/MsgButtonSkin\"; "
                                   "width: asked; height: asked / 2.5 }");
    EXPECT_EQ(button->size(), QSizeF(150, 60));
    EXPECT_EQ(button->skin()->size(), QSizeF(150, 60));

    // The raised size must not replace the bindings. 200 gives 200 x 80, which shows that they
    // still work after the minimum has stepped in.
    button->setProperty("asked", 200);
    EXPECT_EQ(button->size(), QSizeF(200, 80));
    // 50 asks for 50 x 20 and falls back to the minimum. The 300 that follows checks that the
    // bindings survive this a second time.
    button->setProperty("asked", 50);
    EXPECT_EQ(button->size(), QSizeF(150, 60));
    button->setProperty("asked", 300);
    EXPECT_EQ(button->size(), QSizeF(300, 120));
}

TEST_F(LabelledSkins, AnImageButtonFollowsItsSource)
{
    const QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("red.png")));

    auto* button = show<ImageButton>();
    button->setSource(folder.filePath("red.png"));
    // The picture may arrive later, so the size serves as the sign that it has loaded. The colour
    // below would mean nothing before that.
    ASSERT_TRUE(waitUntil([&] { return button->size() == QSizeF(40, 30); }));
    EXPECT_THAT(colorAt(centreOf(button)), isColor(Qt::red));

    button->setSource({});
    EXPECT_THAT(colorAt(centreOf(button)), isColor(0x333333));
}

TEST_F(LabelledSkins, ASelectedTabRisesInBlackAndWhite)
{
    // The height that the next style has to exceed. It starts at 21 for the first style, then
    // std::exchange() hands out the previous height while storing the current one, so the styles
    // must stay ordered from small to large.
    qreal smallerHeight = 21;
    for (const char* styleName : {"ButtonCategory", "ButtonCategoryM", "ButtonCategoryL"}) {
        SCOPED_TRACE(styleName);
        auto* tab = show<ToggleButton>();
        tab->setStyleName(styleName);
        tab->setLabel("自然");
        const QImage atRest = screenshot();
        const qreal height = tab->height();
        EXPECT_GT(height, std::exchange(smallerHeight, height));
        const qreal labelAtRest = tab->part("labelDisplay")->y();

        for (const QString& state : toggleStates) {
            SCOPED_TRACE(qPrintable(state));
            const bool selected = state.endsWith("Selected");
            const bool disabled = state.startsWith("disabled");
            // Hovering or pressing an unselected tab has to look exactly like rest. Selecting or
            // disabling it has to show.
            EXPECT_EQ(lookIn(tab, state) == atRest, !selected && !disabled);
            EXPECT_EQ(tab->skin()->opacity(), disabled ? 0.5 : 1);
            EXPECT_EQ(tab->part("labelDisplay")->y(), labelAtRest - (selected ? 7 : 0));
        }

        tab->setSelected(true);
        EXPECT_EQ(labelColor(tab), QColor(Qt::white));
        // Samples down one column of the selected tab, which reaches 7 pixels above its own top.
        // For a height of 30, row -8 is ground, row -7 the border, rows -6 and 23 are black, and
        // row 24 is ground again.
        const std::pair<qreal, QColor> column[] = {
            {-8, ground}, {-7, 0x414141}, {-6, Qt::black}, {height - 7, Qt::black}, {height - 6, ground}};
        for (const auto& [y, color] : column)
            EXPECT_THAT(colorIn(tab, 8, y), isColor(color)) << y;
        EXPECT_EQ(tab->part("border")->y() + tab->part("border")->height(), height - 8);

        tab->setChromeColor(Qt::red);
        // This row was black before, so a red channel above 0 can only come from the new colour.
        EXPECT_GT(colorIn(tab, 8, 0).red(), 0);
        EXPECT_EQ(labelColor(tab), QColor(Qt::white));
        tab->setCornerRadius(9);
        EXPECT_EQ(tab->part("fill")->property("radius"), 9);
        EXPECT_EQ(tab->part("border")->property("radius"), 9);
    }
}

TEST_F(LabelledSkins, TheTextSizeBarFillsThePressedAndTheSelectedButton)
{
    auto* bar = show<ButtonBar>("skins2/FontSizeButtonBar");
    bar->setLabels({"大", "中", "小"});
    for (const auto& [index, fontSize] : {std::pair(0, 28), {1, 24}, {2, 20}}) {
        const ToggleButton* button = bar->buttonAt(index);
        EXPECT_EQ(button->size(), QSizeF(48, 48));
        EXPECT_EQ(button->part("labelDisplay")->property("font").value<QFont>().pixelSize(), fontSize);

        for (const QString& state : toggleStates) {
            SCOPED_TRACE(qPrintable(state));
            button->skin()->setState(state);
            // A button that is both pressed and selected is caught by the ending, so only the
            // plain state has to be named.
            const bool filled = state == "down" || state.endsWith("Selected");
            // Compares two truths: an opacity of exactly 1 is required when filled and ruled out
            // otherwise. The label colour below works the same way.
            EXPECT_EQ(button->part("fill")->opacity() == 1, filled);
            EXPECT_EQ(labelColor(button) == Qt::black, filled);
            EXPECT_EQ(button->skin()->opacity(), state.startsWith("disabled") ? 0.5 : 1);
        }
    }
    bar->setEnabled(false);
    EXPECT_EQ(bar->skin()->opacity(), 0.5);
}

TEST_F(LabelledSkins, AnIconButtonTellsScreenReadersItsName)
{
    auto* button = show<Button>("skins2/BtnInfoSkin");
    button->setAccessibleName("資訊");
    // Qt keeps ownership of the interface, so it is not deleted here. It is null for an object
    // without one, hence the assertion before its use.
    const QAccessibleInterface* described = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(described);
    EXPECT_EQ(described->text(QAccessible::Name), "資訊");
    EXPECT_EQ(described->role(), QAccessible::Button);
}

} // namespace
} // namespace quillo::test
