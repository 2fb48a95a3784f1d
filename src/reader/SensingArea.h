#pragma once

#include <QRectF>

#include <optional>

namespace quillo {

/// The hot areas of a spread, in which a held press lifts a leaf. Leaves are stiff and are taken by their
/// outer edge, so only the two side strips have any extent; the corners merely name a direction.
class SensingArea {
public:
    enum Id { NONE = 0, TL = -1, BL = -2, TR = -3, BR = -4, SL = -5, SR = -6 };

    SensingArea(qreal stripWidth, const QSizeF& spread);

    Id activeAreaID(const std::optional<QPointF>& point) const;
    bool hitSideRec(const QPointF& point) const { return activeAreaID(point) != NONE; }
    bool hitCornerRec(const QPointF&) const { return false; }

private:
    QRectF _left;
    QRectF _right;
};

} // namespace quillo
