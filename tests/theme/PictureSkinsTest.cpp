/*
 * Checks the theme's pictures and the skins that show them. The first tests walk the SVG files and
 * compare natural sizes, the later ones put skins on buttons and bring them into their states. Two
 * kinds of evidence complete each other: picturesOf() tells which pictures a skin holds, while
 * screenshots tell whether anything visible changed. Some states are set directly, but the arrows
 * are driven by real mouse input, whose order matters.
 */
#include "controls/ThemeFiles.h"
#include "pictures/Graphic.h"
#include "theme/SkinTest.h"

#include <QDirIterator>
#include <QFile>

namespace quillo::test {
namespace {

using PictureSkins = SkinTest;

// Keeps just the part of each name after the last slash. Duplicates stay in the list, so it also
// tells how often a skin shows the same picture.
QStringList picturesOf(const SkinHost* host)
{
    QStringList names;
    for (const Graphic* graphic : descendants<Graphic>(host->skin()))
        names << graphic->name().section('/', -1);
    return names;
}

TEST_F(PictureSkins, EveryPictureIsTinyAndDrawsSomething)
{
    const QString root = themeFile({});
    int count = 0;
    for (QDirIterator files(root, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();
         ++count) {
        const QString path = files.next();
        // Graphic takes names relative to the theme's folder and without a suffix, so the root
        // goes from the front and the four characters of ".svg" from the end.
        const QString name = path.mid(root.size()).chopped(4);
        // The renderer draws SVG Tiny, and may leave out what a richer profile adds.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(R"(baseProfile="tiny")")) << qPrintable(name);
        // Lives for one round only, so that each screenshot shows this picture and not those
        // before it.
        const Graphic graphic(name, stage());
        EXPECT_FALSE(isBlank(screenshot())) << qPrintable(name);
    }
    // Without this, a wrong or empty folder would pass, as the loop would have nothing to check.
    EXPECT_GT(count, 0);
}

TEST_F(PictureSkins, PicturesTakeTheSizeOfTheirViewBox)
{
    const std::pair<QString, QSizeF> pictures[] = {
        {"arrowLeft", {27, 82}},
        {"arrowLeftOver", {27, 82}},
        {"arrowRight", {27, 82}},
        {"arrowRightOver", {27, 82}},
        {"theme_black/TopicTitle", {188.2, 28.45}},
        {"theme_black/iconDrag", {25, 25}},
        {"theme_black/iconIndex", {20.95, 12.55}},
        {"theme_black/mainMenuButtonBgM", {50, 23.05}},
        {"theme_black/mainMenuButtonBgSelectedM", {50, 22.5}},
        {"play", {88, 88}},
        {"pause", {88, 88}},
        {"go", {50, 50}},
        {"soundOn", {88, 88}},
        {"soundOff", {88, 88}},
        {"drag", {30, 25}},
        {"zoom", {30, 25}},
        {"viewBook", {25, 25}},
        {"scaleWin", {20, 20}},
    };
    // The size is read right after construction, with no event loop in between, and fractions such
    // as 20.95 x 12.55 must survive unrounded.
    for (const auto& [name, size] : pictures)
        EXPECT_EQ(Graphic("assets/graphics/" + name).size(), size) << qPrintable(name);
}

TEST_F(PictureSkins, IconsLookTheSameInEveryStateUnlessTheyDim)
{
    // Rows that leave out the last field do not dim. Their disabled state has to look the same as
    // rest.
    const struct {
        QString skin;
        QString picture;
        bool dims = false;
    } members[] = {
        {"book/skins/BtnSearchSkin2", "IconSearch"},
        {"book/skins/BtnClearSkin2", "IconClearSearch"},
        {"skins2/BtnCloseSkin", "IconCloseCollection"},
        {"skins2/BtnCloseSkin2", "IconClose"},
        {"skins2/BtnDelCollectionSkin", "IconDelCollection"},
        {"skins2/BtnAddCatSkin", "IconAddCat"},
        {"skins/blackTheme/BtnCollectionAddSkin2", "IconCollect"},
        {"skins/blackTheme/ButtonClosePanel", "IconClosePanel"},
        {"skins2/BtnBookCaseSkin", "IconBookCase"},
        {"components/BtnExit", "btn_Closewindow"},
        {"skins2/TBtnCoverSkin", "IconCover"},
        {"skins2/TBtnTopicSkin", "IconTopic"},
        {"skins2/TBtnBookSkin", "IconBook"},
        {"skins2/BtnOpenCollectionSkin", "IconOpenCollection"},
        {"skins2/BtnInfoSkin", "IconInfo"},
        {"skins2/BtnExitSkin", "IconClose"},
        {"skins2/BtnMinWinSkin", "IconMin"},
        {"skins2/BtnMaxWinSkin", "IconMax"},
        {"book/skins/BtnPlaySkin", "play"},
        {"book/skins/BtnPauseSkin", "pause"},
        {"book/skins/BtnGoSkin", "go"},
        {"book/skins/BtnSoundOnSkin", "soundOn"},
        {"book/skins/BtnSoundOffSkin", "soundOff"},
        {"book/skins/BtnReplaySkin", "pause"},
        {"book/skins/BtnScaleWin", "scaleWin"},
        {"book/skins/DragIconSkin", "drag", true},
        {"book/skins/ZoomIconSkin", "zoom", true},
        {"book/skins/BtnViewBookSkin", "viewBook", true},
    };
    for (const auto& [skin, picture, dims] : members) {
        SCOPED_TRACE(qPrintable(skin));
        // The skin's file name decides which control is shown, and with it which list of states is
        // tried below.
        const bool toggles = skin.contains("/TBtn");
        const Button* button = toggles ? show<ToggleButton>(skin) : show<Button>(skin);
        const QImage atRest = screenshot();
        EXPECT_EQ(picturesOf(button), QStringList{picture});
        EXPECT_FALSE(isBlank(atRest));

        for (const QString& state : toggles ? toggleStates : buttonStates) {
            const bool dimmed = dims && state == "disabled";
            // The look must equal rest in each state but one: a skin that dims has to differ when
            // disabled, so a missing change fails as well as an unwanted one.
            EXPECT_EQ(lookIn(button, state) == atRest, !dimmed) << qPrintable(state);
            EXPECT_EQ(button->skin()->opacity(), dimmed ? 0.5 : 1);
        }
    }
}

TEST_F(PictureSkins, ArrowsLightUpOnlyUnderAHoveringPointer)
{
    // The number is how many copies of the arrow the skin draws.
    const std::tuple<QString, QString, int> members[] = {
        {"skins/blackTheme/BtnPrevSkin", "arrowLeft", 1},
        {"skins/blackTheme/BtnNextSkin", "arrowRight", 1},
        {"skins/blackTheme/BtnPrevTopicSkin", "arrowLeft", 2},
        {"skins/blackTheme/BtnNextTopicSkin", "arrowRight", 2},
        {"book/skins/BtnArrowLeftSkin", "arrowLeft", 1},
        {"book/skins/BtnArrowRightSkin", "arrowRight", 1},
    };
    for (const auto& [skin, arrow, count] : members) {
        SCOPED_TRACE(qPrintable(skin));
        // The round before leaves the pointer on its button. Moving it to the corner keeps the
        // next button from starting out hovered, which would spoil the picture of it at rest.
        moveMouse({1, 1});
        auto* button = show<Button>(skin);
        const QImage atRest = screenshot();
        EXPECT_EQ(picturesOf(button), QStringList(count, arrow));

        moveMouse(centreOf(button));
        EXPECT_NE(screenshot(), atRest);
        // Pressing puts the light out although the pointer has not moved. Releasing at the same
        // place brings it back.
        press(centreOf(button));
        EXPECT_EQ(screenshot(), atRest);
        release(centreOf(button));
        EXPECT_EQ(picturesOf(button), QStringList(count, arrow + "Over"));
        // The pointer is still on the button here, so this shows that being disabled wins over
        // hovering.
        button->setEnabled(false);
        EXPECT_EQ(screenshot(), atRest);
    }
}

TEST_F(PictureSkins, TheIndexToggleShowsHoverButNoSelection)
{
    const auto* toggle = show<ToggleButton>("skins/blackTheme/TBtnIndexSkin");
    const QImage atRest = screenshot();
    for (const QString& state : toggleStates) {
        SCOPED_TRACE(qPrintable(state));
        // Matches hovering both with and without selection. A selected toggle that is not hovered
        // has to look like rest.
        const bool hovered = state.startsWith("over");
        EXPECT_EQ(lookIn(toggle, state) == atRest, !hovered);
        // The order counts: the background comes first and the icon second. The picture with
        // "Selected" in its name is the one shown for hovering.
        EXPECT_EQ(picturesOf(toggle),
                  QStringList({hovered ? "mainMenuButtonBgSelectedM" : "mainMenuButtonBgM", "iconIndex"}));
    }
}

TEST_F(PictureSkins, AStyleNameChoosesTheSkinAndASkinClassOverridesIt)
{
    // One button goes through all the styles, so a list of exactly one picture also proves that
    // the previous skin's picture is gone.
    auto* button = show<Button>();
    const std::pair<QString, QString> styles[] = {
        {"BtnPlay", "play"},       {"BtnPause", "pause"},       {"BtnGo", "go"},
        {"BtnSoundOn", "soundOn"}, {"BtnSoundOff", "soundOff"}, {"BtnClosePanel", "IconClosePanel"},
    };
    for (const auto& [styleName, picture] : styles) {
        button->setStyleName(styleName);
        EXPECT_EQ(picturesOf(button), QStringList{picture});
    }

    button->setSkinClass("skins2/BtnInfoSkin");
    EXPECT_EQ(picturesOf(button), QStringList{"IconInfo"});
    // Clearing the class brings back the style name set last, which is the final one of the loop,
    // BtnClosePanel.
    button->setSkinClass({});
    EXPECT_EQ(picturesOf(button), QStringList{"IconClosePanel"});
}

TEST_F(PictureSkins, SoundSwitchesStretchWhileOtherIconsKeepTheirProportions)
{
    auto* button = show<Button>("book/skins/BtnSoundOnSkin");
    EXPECT_EQ(button->size(), QSizeF(88, 88));
    // Twice the natural width and half the natural height. The icon takes both, so its proportions
    // are given up.
    button->setSize({176, 44});
    EXPECT_EQ(button->part("mainIcon")->size(), QSizeF(176, 44));
    // A width of 0 means the natural one, 88, while the height of 44 stays as set.
    button->setWidth(0);
    EXPECT_EQ(button->part("mainIcon")->size(), QSizeF(88, 44));

    button->setWidth(176);
    button->setSkinClass("book/skins/BtnPlaySkin");
    // The button is 176 x 44 here. A square picture that keeps its proportions is held to the
    // shorter side, 44.
    EXPECT_EQ(button->part("icon")->size(), QSizeF(44, 44));
    button->setSkinClass("skins2/BtnInfoSkin");
    button->setHeight(88);
    // At 176 x 88 there would be room for 88 x 88, yet this icon has to stay at 48 x 48.
    EXPECT_EQ(button->part("icon")->size(), QSizeF(48, 48));
}

} // namespace
} // namespace quillo::test
