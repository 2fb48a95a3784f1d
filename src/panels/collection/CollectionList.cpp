/*
 * Lays out a list of rows or a grid of tiles and works out where a drag points. A press on a
 * handle waits for enough movement before it raises DRAG_START; later, aimAt turns a position into
 * a gap between entries and draws the line there, and dropAt reports it as DROP. Positions are
 * reckoned in cells, that is an entry with its gap, and are corrected by the scroll position.
 */
#include "collection/CollectionList.h"

#include "controls/Scroller.h"
#include "display/Stage.h"
#include "input/InputEvents.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace quillo {

namespace {

constexpr QLatin1String dragModeScrollerSkin("book/components/itemRenderers/NoScrollBarScrollerSkin");

// The part of a cell's height within which a drag scrolls the list, and the speed at the very edge.
constexpr qreal edgeInCells = 0.5;
constexpr qreal cellsPerSecond = 10;

} // namespace

void CollectionList::classBegin()
{
    LayoutHost::classBegin();
    loadLayout("Quillo/Panels/collection/CollectionListLayout");
    _view = part("view");
    // The place of the grid is computed from these values, so a change of any of them has to be
    // announced.
    connect(this, &CollectionList::cellWidthChanged, this, &CollectionList::gridChanged);
    connect(this, &CollectionList::cellHeightChanged, this, &CollectionList::gridChanged);
    connect(this, &CollectionList::gapChanged, this, &CollectionList::gridChanged);
    connect(this, &CollectionList::tiledChanged, this, &CollectionList::gridChanged);
    addEventListener(this, RESIZE, this, &CollectionList::gridChanged);
}

// Reports only a real change, which keeps the panel and the list from setting each other without
// end.
void CollectionList::setSelectedIndex(int index)
{
    if (std::exchange(_selectedIndex, index) != index)
        emit selectedIndexChanged();
}

void CollectionList::setLifted(QObject* record)
{
    _lifted = record;
    emit liftedChanged();
}

void CollectionList::holdHandle(const QPointF& stagePosition)
{
    _pressPosition = stagePosition;

    QMetaObject::invokeMethod(_view, "cancelFlick");
    // The release of an earlier handle may still be waiting to restore the usual skin, which would
    // bring the indicator back during this drag.
    clearTimer(_skinReturn);
    part<Scroller>("scroller")->setSkinClass(dragModeScrollerSkin);
    addEventListener(stage(), PointerEvent::MOVE, this, &CollectionList::onHandleMove, Phase::Capture);
    addEventListener(stage(), PointerEvent::RELEASE, this, &CollectionList::releaseHandle, Phase::Capture);
}

// Example: a width of 950, cells of 310 by 210, a gap of 10 and 5 tiles make 3 columns beginning
// at (15, 10). The point (330, 300) gives across 320 / 310 = 1.03 and down 295 / 210 = 1.4, so row
// 1, column 1 and a drop index of 4.
void CollectionList::aimAt(qreal x, qreal y)
{
    const int count = _view->property("count").toInt();
    const QPointF origin(gridLeft(), gridTop() - scrollPosition());
    // Half a gap is added so that the borders between cells fall in the middle of the gaps.
    const qreal across = (x - origin.x() + _gap / 2) / _cellWidth;
    const qreal down = std::max(0.0, (y - origin.y() + _gap / 2) / _cellHeight);

    QRectF line;
    if (_tiled) {
        // Held to the last row that has entries; an empty list counts as row 0.
        const int row = std::min(int(down), std::max(0, count - 1) / columns());
        const int filled = std::min(columns(), count - row * columns());
        // Beneath the last row the drop goes to its end. Elsewhere it goes to the nearest side of
        // a tile, but not past the tiles the row really has.
        const int column = int(down) > row ? filled : std::clamp(qRound(across), 0, filled);
        _dropIndex = row * columns() + column;
        line = {column * _cellWidth - _gap / 2, row * _cellHeight, 0, _cellHeight - _gap};
    } else {
        // The upper half of a row means the gap before it, the lower half the gap after it.
        _dropIndex = std::min(qRound(down), count);
        line = {0, _dropIndex * _cellHeight - _gap / 2, _cellWidth, 0};
    }
    part("dropLine")->setPosition((origin + line.topLeft()).toPoint());
    part("dropLine")->setSize(line.size());
}

// Aims once more, since the point of the drop may not be the last one aimed at.
void CollectionList::dropAt(qreal x, qreal y)
{
    aimAt(x, y);
    dispatchEvent(this, Event(DROP));
}

// Qt's views can shift their origin as entries come and go, so contentY alone does not tell how
// far the list is from its top.
qreal CollectionList::scrollPosition() const
{
    return _view->property("contentY").toReal() - _view->property("originY").toReal() + gridTop();
}

void CollectionList::scrollTowards(const QPointF& stagePosition, qreal seconds)
{
    const QPointF point = mapFromScene(stagePosition);
    // Beneath the list there is only the window's edge, which a pointer easily overshoots to.
    if (point.x() < 0 || point.x() > width() || point.y() < 0)
        return;

    const qreal edge = edgeInCells * _cellHeight;
    const auto nearness = [edge](qreal distance) { return std::clamp(1 - distance / edge, 0.0, 1.0); };
    // Positive scrolls down, negative up. With cells 210 high the edge is 105, and a point 21
    // above the bottom gives 1 - 21 / 105 = 0.8, or 1680 pixels a second. Past the bottom the
    // value stays at 1.
    const qreal urge = nearness(height() - point.y()) - nearness(point.y());
    if (urge == 0)
        return;

    const qreal hidden = _view->property("contentHeight").toReal() + gridTop() - height();
    const qreal wanted = scrollPosition() + std::round(urge * cellsPerSecond * _cellHeight * seconds);
    // The upper limit comes first and zero second, because hidden is negative when all entries
    // fit, and the list must then rest at its top.
    const qreal distance = std::max(0.0, std::min(wanted, hidden)) - scrollPosition();
    _view->setProperty("contentY", _view->property("contentY").toReal() + distance);
}

void CollectionList::scrollToEnd()
{
    QMetaObject::invokeMethod(_view, "positionViewAtEnd");
}

// The gap on the left is set aside first; each cell brings its own on the right. Even a list
// narrower than a cell has one column.
int CollectionList::columns() const
{
    return _tiled ? std::max(1, int((width() - _gap) / _cellWidth)) : 1;
}

// The last column's gap is left out of the centring: 950 - 3 * 310 + 10 = 30, half of which is 15.
qreal CollectionList::gridLeft() const
{
    return _tiled ? std::floor((width() - columns() * _cellWidth + _gap) / 2) : 0;
}

void CollectionList::onHandleMove(PointerEvent& event)
{
    if (QLineF(_pressPosition, event.stagePosition).length() <= qGuiApp->styleHints()->startDragDistance())
        return;
    // One press starts at most one drag. The listener for the release stays, to restore the skin.
    removeEventListener(stage(), PointerEvent::MOVE, this);
    dispatchEvent(this, Event(DRAG_START));
}

void CollectionList::releaseHandle()
{
    removeEventListeners(stage(), this);
    // Restored a little later and not at once, which lets holdHandle cancel it if a handle is
    // pressed again first.
    _skinReturn = callLater(this, [this] { part<Scroller>("scroller")->setSkinClass({}); });
}

} // namespace quillo
