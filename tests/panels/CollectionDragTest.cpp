/*
 * Drags rows and tiles by their handles, with the mouse and with a finger, and checks where they
 * end up, what is shown on the way and how the lists scroll under a resting drag. A path such as
 * "t2 r1 t1<" names the entry to take and the places to pass, and dragAlong lets go at the last
 * one. Passing a row with a tile opens that row's box, so later tile names mean the tiles then on
 * show.
 */
#include "controls/Qml.h"
#include "controls/Scroller.h"
#include "panels/CollectionBoxFixture.h"
#include "records/VoItem.h"
#include "settings/Settings.h"

#include <QQmlProperty>

namespace quillo::test {
namespace {

class CollectionDragTest : public CollectionBoxFixture {
public:
    CollectionDragTest() { resizeStage(1024, 600); }

    /// "r1" and "t1" are a row and a tile. With "<" they mean the gap before it, with ">" the one after it.
    QPointF place(const QString& name) const
    {
        if (name == "bin")
            return centreOf(panel->part("btnDel"));
        if (name == "belowRows" || name == "belowTiles")
            return centreOf(name == "belowRows" ? rows() : tiles()) + QPointF(0, 150);
        if (name == "outside")
            return {-20, 300};

        const QPointF towardsNext = name.startsWith('r') ? QPointF(0, 15) : QPointF(70, 0);
        // The booleans yield 1 for ">", -1 for "<" and 0 for a bare name: "t2>" is 70 to the right
        // of tile 2's centre, "r1<" is 15 above row 1's.
        return centreOf(renderer(name)) + towardsNext * (int(name.endsWith('>')) - int(name.endsWith('<')));
    }

    LayoutHost* renderer(const QString& name) const
    {
        const int index = name.at(1).digitValue();
        return name.startsWith('r') ? static_cast<LayoutHost*>(row(index)) : tile(index);
    }

    /// Takes the first entry by its handle, passes the other places and lets go at the last.
    void dragAlong(const QString& path, bool byFinger) const
    {
        QStringList names = path.split(' ');
        QPointF position = handleOf(renderer(names.takeFirst()));
        byFinger ? touch({position}) : press(position);
        for (const QString& name : std::as_const(names)) {
            // Looked up only now, because an earlier place may have opened another box and
            // replaced the tiles.
            position = place(name);
            byFinger ? touch({position}) : moveMouse(position);
        }
        byFinger ? touch({}) : release(position);
    }
};

TEST_F(CollectionDragTest, EveryPathMovesOrDeletesExactlyWhatWasDragged)
{
    const QString start = "D:abc E:de F:";
    // "t2 r1 t1<" takes c from D, opens E with its d and e, and drops c before e, giving D:ab
    // E:dce. A tile dropped on a row goes to the end of that box. Passing the bin deletes nothing,
    // and D, the first box, survives even a drop there.
    const struct {
        const char* path;
        QString content;
        const char* current;
    } drags[] = {
        {"t0 t2>", "D:bca E:de F:", "D"},
        {"t2 t0<", "D:cab E:de F:", "D"},
        {"t0 t1<", start, "D"},
        {"t1 belowTiles", "D:acb E:de F:", "D"},
        {"t1 r1", "D:ac E:deb F:", "E"},
        {"t1 r0 r1 r2", "D:ac E:de F:b", "F"},
        {"t0 r1 r0", "D:bca E:de F:", "D"},
        {"t2 r1 t1<", "D:ab E:dce F:", "E"},
        {"t2 r2 belowTiles", "D:ab E:de F:c", "F"},
        {"t0 r1 r0 t1>", "D:bac E:de F:", "D"},
        {"t1 bin", "D:ac E:de F:", "D"},
        {"t1 r1 bin", "D:ac E:de F:", "E"},
        {"t1 bin r1 belowRows", start, "E"},
        {"t1 r1 outside", start, "E"},
        {"r0 r2>", "E:de F: D:abc", "D"},
        {"r2 r1<", "D:abc F: E:de", "F"},
        {"r1 belowRows", "D:abc F: E:de", "E"},
        {"r1 r0 t0", start, "E"},
        {"r1 r2 r0 bin", "D:abc F:", "D"},
        {"r0 bin", start, "D"},
        {"r0 r1 bin", start, "D"},
    };
    showPanel();
    for (const bool byFinger : {false, true}) {
        for (const auto& drag : drags) {
            SCOPED_TRACE(std::string(drag.path) + (byFinger ? " by finger" : " by mouse"));
            fill(start);
            advance(1s);
            // The former drag may have left E or F open, and each path has to start from D's
            // tiles.
            click(row(0));
            dragAlong(drag.path, byFinger);

            EXPECT_EQ(content(), drag.content);
            EXPECT_EQ(panel->catName(), drag.current);
            EXPECT_EQ(row(rows()->selectedIndex())->catName(), drag.current);
            EXPECT_EQ(CollectionDataModel::getInstance().dragData, nullptr);
        }
    }
    // A plain click on a tile's handle opens the item, so this shows that no drag was also taken
    // for a click.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(CollectionDragTest, ShowsWhatIsDraggedAndWhatWouldTakeIt)
{
    fill("D:abc E:");
    showPanel();
    const auto skin = [this] { return tiles()->part<Scroller>("scroller")->skinClass(); };
    const QString usualSkin = skin();
    const QQuickItem* btnDel = panel->part("btnDel");

    press(handleOf(tile(0)));
    EXPECT_TRUE(skin().endsWith("NoScrollBarScrollerSkin"));
    glideTo(place("t2<"));
    EXPECT_EQ(descendants<Tile>(panel->part("drag")).at(0)->subject(), "a");
    const QPointF gap = (centreOf(tile(1)) + centreOf(tile(2))) / 2;
    EXPECT_NEAR(centreOf(tiles()->part("dropMark")).x(), gap.x(), 1);
    glideTo(place("bin"));
    EXPECT_FALSE(tiles()->part("dropMark")->isVisible());
    EXPECT_EQ(btnDel->opacity(), 1);
    release(place("bin"));
    EXPECT_EQ(btnDel->opacity(), 0.5);
    advance(20ms);
    EXPECT_EQ(skin(), usualSkin);
    EXPECT_TRUE(advanceUntil([] { return Clock::instance().isIdle(); }, 2s));

    // Row 0 is the box that cannot be deleted, so the bin does not light up for it as it did for
    // the tile.
    press(handleOf(row(0)));
    glideTo(place("bin"));
    EXPECT_EQ(btnDel->opacity(), 0.5);
    release(place("bin"));
}

TEST_F(CollectionDragTest, ListsScrollUnderADragThatRestsNearTheirEnds)
{
    const QString many(40, 'x');
    // D holds a and 40 x, so a starts as tile 0 and becomes tile 40 once it is moved to the end.
    // 30 boxes named E follow, which makes Z row 31.
    fill("D:a" + many + QString(" E:").repeated(30) + " Z:");
    showPanel();
    const auto restAt = [](const QPointF& position) {
        glideTo(position);
        // Time passes with the button still down, so that the list can scroll under the pointer
        // before the drop.
        advance(5s);
        release(position);
    };

    press(handleOf(tile(0)));
    restAt(tiles()->mapToScene({tiles()->width() - 10, tiles()->height() - 5}));
    EXPECT_TRUE(content().startsWith("D:" + many + "a "));

    press(handleOf(tile(40)));
    restAt(rows()->mapToScene({50, rows()->height() - 10}));
    EXPECT_TRUE(content().startsWith("D:" + many + ' '));
    EXPECT_TRUE(content().endsWith("Z:a"));

    press(handleOf(row(31)));
    restAt(rows()->mapToScene({50, 5}));
    EXPECT_TRUE(content().startsWith("Z:a D:"));
}

TEST_F(CollectionDragTest, ARowCollectsAnItemDraggedOutOfTheOpenBook)
{
    fill("D: E:");
    showPanel();
    Settings::getInstance().setBookDir("book");

    QQmlComponent component(&sharedQmlEngine());
    component.setData("import QtQuick; Item { Drag.keys: ['dataItem'] }", QUrl());
    const auto source = createQmlItem(component, stage());
    const auto dragged = std::make_shared<VoItem>(*XmlElement::parse("<item><subject>a</subject></item>"));
    source->setProperty("dataItem", QVariant::fromValue(dragged));
    source->setPosition(centreOf(row(1)));
    // Drag.active belongs to an attached object, which setProperty on the item cannot reach.
    // Resolving it through QQmlProperty also yields the object that drop has to be called on.
    const QQmlProperty active(source.get(), "Drag.active", qmlContext(source.get()));
    active.write(true);
    QMetaObject::invokeMethod(active.object(), "drop");

    // Asserted because at(0) below needs an item. D is empty, so the list read there is that of E,
    // which the drag has opened.
    ASSERT_EQ(content(), "D: E:a");
    EXPECT_EQ(panel->items()->at(0)->bookRootDir(), Settings::getInstance().bookRootDir());
}

} // namespace
} // namespace quillo::test
