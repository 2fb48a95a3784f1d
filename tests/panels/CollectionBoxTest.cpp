/*
 * Drives a panel of named boxes and their item tiles with simulated taps, swipes and keys, and
 * checks what gets selected, opened, renamed or created. Where boxes are needed, a short notation
 * fills the model before the panel is shown: each word is a box and each letter after its colon an
 * item, so "待分類:ab A:cd" makes two boxes of two items. Rows and tiles are then addressed by index,
 * and the content read back has the same form.
 */
#include "collection/NewCatDialog.h"
#include "core/Capabilities.h"
#include "events/MenuEvent.h"
#include "panels/CollectionBoxFixture.h"
#include "publishing/FixturePictures.h"
#include "settings/Settings.h"

namespace quillo::test {
namespace {

using testing::ElementsAre;

class CollectionBoxTest : public CollectionBoxFixture {
public:
    NewCatDialog* dialog() const { return panel->part<NewCatDialog>("bcNewCat"); }
};

struct Screen {
    int dpi;
    QSize size;
    int columns;
    QSize dialog;
};

class CollectionBoxOnAScreen : public CollectionBoxTest, public testing::WithParamInterface<Screen> {};

TEST_P(CollectionBoxOnAScreen, TakesItsColumnsAndItsDialogFromTheScreen)
{
    const Screen screen = GetParam();
    Capabilities::current().screenDPI = screen.dpi;
    Capabilities::current().screenResolutionX = screen.size.width();
    Capabilities::current().screenResolutionY = screen.size.height();
    resizeStage(screen.size.width(), screen.size.height());
    fill("待分類:abcdefghij");
    showPanel();

    // Tile columns - 1 ends the first row and tile columns begins the second: with 4 columns, tile
    // 3 is level with tile 0 and tile 4 lies lower.
    EXPECT_EQ(tile(screen.columns - 1)->y(), tile(0)->y());
    EXPECT_GT(tile(screen.columns)->y(), tile(0)->y());
    EXPECT_EQ(dialog()->size(), screen.dialog);
}

// At 96 dpi the dialog is 0.67 times the 500 by 300 of 240 dpi, at 320 dpi 1.5 times. The last
// screen also has 320 dpi but is only 854 by 480, so it gets a smaller dialog and a single column.
INSTANTIATE_TEST_SUITE_P(, CollectionBoxOnAScreen,
                         testing::Values(Screen{240, {800, 600}, 2, {500, 300}},
                                         Screen{96, {1024, 768}, 4, {335, 201}},
                                         Screen{320, {2048, 1536}, 3, {750, 450}},
                                         Screen{320, {854, 480}, 1, {675, 384}}));

TEST_F(CollectionBoxTest, StartsOnTheDefaultBoxAndFollowsWhatIsCollected)
{
    showPanel();
    EXPECT_EQ(panel->catName(), "待分類");
    EXPECT_TRUE(row(0)->isSelected());

    boxes().at(0)->addItem(item({{"subject", "a"}}));
    EXPECT_EQ(row(0)->part("lblCount")->property("text").toString(), "1");
    EXPECT_EQ(panel->items().get(), &boxes().at(0)->items());

    // One log hears both the panel and the stage, so its single entry also proves that the swipe
    // across the panel did not reach the stage.
    EventLog log(panel.get(), {MenuEvent::CLOSE_COLLECTION_CLICK});
    log.watch(stage(), {SwipeEvent::SWIPE});
    swipe({500, 30}, {200, 30});
    click(panel->part("btnClose"));
    EXPECT_THAT(log.types(), ElementsAre(MenuEvent::CLOSE_COLLECTION_CLICK));
}

TEST_F(CollectionBoxTest, ATapChoosesABoxOrOpensAnItemOnce)
{
    fill("待分類:ab A:cd");
    showPanel();
    // Tile 1 is d in box 1 and b in box 0, which gives d, b, d. A tap that opened its item twice
    // would leave an extra entry.
    for (const int box : {1, 0, 1}) {
        tap(centreOf(row(box)));
        tap(centreOf(tile(1)));
    }
    click(handleOf(row(0)));
    click(handleOf(tile(0)));
    EXPECT_THAT(opened, ElementsAre("d", "b", "d", "a"));
}

TEST_F(CollectionBoxTest, TheDialogAddsABoxUnlessAClickElsewhereHidesIt)
{
    showPanel();
    const auto nameBox = [this](const QString& name) {
        click(panel->part("btnAddCat"));
        EXPECT_EQ(dialog()->name(), "請輸入收藏盒名稱");
        tap(centreOf(dialog()->part("txtCatName")));
        type(name);
    };

    nameBox("旅");
    click(dialog()->mapToScene({20, 20}));
    click(dialog()->part("txtCatName"));
    // End puts the caret behind 旅 wherever the click set it, so 行 is appended and the name becomes
    // 旅行.
    pressKey(Qt::Key_End);
    type("行");
    click(dialog()->part("btnAddItem"));
    EXPECT_FALSE(dialog()->isVisible());

    nameBox("不要");
    click({700, 580});
    EXPECT_FALSE(dialog()->isVisible());

    // An empty name and the untouched prompt are both accepted, which accounts for the last two
    // boxes in the content.
    nameBox("");
    pressKey(Qt::Key_Return);
    click(panel->part("btnAddCat"));
    click(dialog()->part("btnAddItem"));
    EXPECT_EQ(content(), "待分類: 旅行: : 請輸入收藏盒名稱:");
    EXPECT_EQ(panel->catName(), "待分類");
}

TEST_F(CollectionBoxTest, ADoubleClickRenamesAnEditableBox)
{
    fill("待分類: A: B:");
    showPanel();
    doubleClick(centreOf(row(0)));
    EXPECT_FALSE(row(0)->isEdit());

    EventLog keys(stage(), {KeyEvent::KEY_UP});
    doubleClick(centreOf(row(1)));
    type("美食");
    pressKey(Qt::Key_Left);
    doubleClick(centreOf(row(1)));
    click({700, 580});
    EXPECT_EQ(panel->part("lblCatName")->property("text").toString(), "美食");
    EXPECT_TRUE(keys.isEmpty()) << "Moving the caret must not turn the pages behind the panel";

    // Two taps in a row start an edit just as a double click does; the name B is then emptied, and
    // the empty name is kept.
    tap(centreOf(row(2)));
    tap(centreOf(row(2)));
    pressKey(Qt::Key_Backspace);
    pressKey(Qt::Key_Return);
    EXPECT_FALSE(row(2)->isEdit());
    EXPECT_EQ(content(), "待分類: 美食: :");
}

TEST_F(CollectionBoxTest, ARenameSurvivesItsRowBeingScrolledAway)
{
    fill("待分類: A:" + QString(" x:").repeated(60));
    showPanel();
    doubleClick(centreOf(row(1)));
    type("美食");
    // Row 1 leaves the view while it is still being edited, and the name typed so far has to reach
    // its box all the same.
    rows()->scrollToEnd();
    click(row(60));
    EXPECT_EQ(boxes().at(1)->catName(), "美食");
    EXPECT_EQ(rows()->selectedIndex(), 60);

    // Nor does it mind the application ending in the middle of it.
    doubleClick(centreOf(row(59)));
    EXPECT_TRUE(row(59)->isEdit());
}

TEST_F(CollectionBoxTest, TilesShowAPreviewByKindOrElseTheirTexts)
{
    resizeStage(1200, 600);
    const QString book = Settings::getInstance().bookCaseDir() + "book/";
    // Red stands for the item's own file and blue for its preview, so the colour of a tile tells
    // which of the two it loaded.
    writeFile(book + "file.png", publishing::solidPicture(Qt::red));
    writeFile(book + "preview.png", publishing::solidPicture(Qt::blue));
    const struct {
        const char* kind;
        QColor color;
        const char* badge;
    } kinds[] = {{"image", Qt::red, ""},
                 {"swf", Qt::blue, ""},
                 {"flv", Qt::blue, "IconVideo"},
                 {"mp3", Qt::blue, "IconSound"},
                 {"text", 0x333333, ""}};
    for (const auto& kind : kinds) {
        boxes().at(0)->addItem(item({{"objType", kind.kind},
                                     {"bookRootDir", book},
                                     {"fileName", "file.png"},
                                     {"preImage", "preview.png"},
                                     {"description", "說明"}}));
    }
    showPanel();

    const auto textOf = [this](int index) {
        return tile(index)->part("lblDesp")->property("text").toString();
    };
    for (int index = 0; const auto& kind : kinds) {
        const QQuickItem* badge = tile(index)->part("badge");
        EXPECT_EQ(badge->isVisible() ? badge->property("name").toString().section('/', -1) : "", kind.badge);
        EXPECT_THAT(colorAt(centreOf(tile(index))), isColor(kind.color)) << kind.kind;
        EXPECT_EQ(textOf(index), index == 4 ? "說明" : "");
        ++index;
    }

    // Off stage the tiles are given up, so those made after the return must load their pictures
    // again. The files are gone by then, and the image tile falls back to its description.
    panel->setX(panel->width());
    screenshot();
    QDir(book).removeRecursively();
    panel->setX(0);
    EXPECT_EQ(textOf(0), "說明");
}

TEST_F(CollectionBoxTest, OnlyTilesInSightExist)
{
    fill("待分類:" + QString(1999, 'a') + 'z');
    showPanel();
    panel->setX(panel->width());
    screenshot();
    EXPECT_TRUE(descendants<CollectionRenderer>(panel.get()).empty());

    panel->setX(0);
    swipe(centreOf(tile(9)), centreOf(tile(0)));
    EXPECT_GT(tiles()->scrollPosition(), 0);
    // A flick still running from the swipe could move the list on after scrollToEnd and take tile
    // 1999 from under the click.
    QMetaObject::invokeMethod(tiles()->part("view"), "cancelFlick");
    tiles()->scrollToEnd();
    click(tile(1999));
    EXPECT_THAT(opened, ElementsAre("z"));
    EXPECT_LT(descendants<Tile>(panel.get()).size(), 60);
}

} // namespace
} // namespace quillo::test
