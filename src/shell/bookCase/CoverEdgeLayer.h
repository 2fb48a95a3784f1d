#pragma once

#include "bookCase/CoverEdges.h"
#include "pictures/Picture.h"

namespace quillo {

class BookCover;

/// Draws the edges of a run of covers that lie one on another, each where it stands, from one bitmap: the
/// edges of a whole group of covers, which all the runs of that group share, so that it is not made again as
/// they move. Drawn from bitmaps of their own, the edges would cost a texture each, however narrow.
class CoverEdgeLayer : public quillo::Picture {
public:
    /// A cover of the run, bottom first, and the place of its edge in the bitmap.
    struct Edge {
        const BookCover* cover;
        size_t place;
    };

    CoverEdgeLayer();

    /// Draws the edges from `edges`, or until that is made from `standIn` if it has been made: the other
    /// edges of the same covers, or these at another size.
    void setEdges(const std::shared_ptr<const CoverEdges>& edges, std::shared_ptr<const CoverEdges> standIn);
    /// Follows the covers to where they stand now.
    void draw(const std::vector<Edge>& run);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

private:
    QSGNode* makeMesh(QSGNode* node, const QImage& image, const QTransform& toTexels) const;
    QSGNode* makeStrips(QSGNode* node, const QImage& image, const QTransform& toTexels) const;

    struct Strip {
        QTransform toLayer; ///< From the cover's picture.
        QRectF rect;        ///< In the cover's picture.
        QRectF texels;      ///< In the bitmap of the edges.
    };

    std::shared_ptr<const CoverEdges> _edges;
    std::shared_ptr<const CoverEdges> _standIn;
    std::vector<Strip> _strips;
};

} // namespace quillo
