/*
 * Tells which side strip of a spread, if either, holds a point. With strips 25 wide on a spread
 * 800 wide, x = 10 gives SL, 775 gives SR, and 400 or no point gives NONE.
 */
#include "SensingArea.h"

namespace quillo {

namespace {

// QRectF::contains() would include the right and bottom edges.
bool holds(const QRectF& area, const QPointF& point)
{
    return point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() &&
           point.y() < area.bottom();
}

} // namespace

SensingArea::SensingArea(qreal stripWidth, const QSizeF& spread)
    : _left(0, 0, stripWidth, spread.height())
    , _right(_left.translated(spread.width() - stripWidth, 0))
{
}

SensingArea::Id SensingArea::activeAreaID(const std::optional<QPointF>& point) const
{
    if (!point)
        return NONE;
    // The left strip wins where the two overlap on a very narrow spread.
    if (holds(_left, *point))
        return SL;
    return holds(_right, *point) ? SR : NONE;
}

} // namespace quillo
