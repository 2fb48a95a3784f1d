#pragma once

#include "pictures/PictureSource.h"

#include <vector>

namespace quillo {

/// The edges of a group of covers, side by side in one bitmap: from each cover's bitmap its first or its last
/// columns, as many as show of a cover that stands close behind another. A cover without a picture leaves its
/// place empty.
class CoverEdges : public PictureSource {
public:
    struct Cover {
        PictureSourcePtr picture;
        PixelGrid grid; ///< The cover's whole bitmap, as it is shown turned.
        bool operator==(const Cover&) const = default;
    };

    CoverEdges(std::vector<Cover> covers, Qt::Edge edge, int columns);

    const std::vector<Cover>& covers() const { return _covers; }
    Qt::Edge edge() const { return _edge; }
    int columns() const { return _columns; }
    /// Where the edge of the cover at `index` lies in the bitmap.
    QRect edgeAt(size_t index) const;

    QSizeF naturalSize() const override { return _size; }
    /// Always the whole bitmap, at its one size.
    Placement place(const QRectF& rect, qreal devicePixelRatio) const override;
    QImage render(const PixelGrid& grid) const override;

private:
    std::vector<Cover> _covers;
    Qt::Edge _edge;
    int _columns;
    QSize _size;
};

} // namespace quillo
