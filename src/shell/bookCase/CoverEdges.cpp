#include "bookCase/CoverEdges.h"

#include "pictures/PictureCache.h"

#include <QPainter>

namespace quillo {

namespace {

// The same covers at another size are the same picture at another size, which may stand in for it.
QString keyOf(const std::vector<CoverEdges::Cover>& covers, Qt::Edge edge, int columns)
{
    QString key = QStringLiteral("edges%1:%2").arg(edge == Qt::LeftEdge ? 'L' : 'R').arg(columns);
    for (const CoverEdges::Cover& cover : covers)
        key += u'|' + (cover.picture ? cover.picture->key() : QString());
    return key;
}

} // namespace

CoverEdges::CoverEdges(std::vector<Cover> covers, Qt::Edge edge, int columns)
    : PictureSource(keyOf(covers, edge, columns))
    , _covers(std::move(covers))
    , _edge(edge)
    , _columns(columns)
{
    int height = 1;
    for (const Cover& cover : _covers)
        height = std::max(height, cover.grid.size.height());
    _size = {std::max(int(_covers.size()) * _columns, 1), height};
}

QRect CoverEdges::edgeAt(size_t index) const
{
    return {int(index) * _columns, 0, _columns, _covers.at(index).grid.size.height()};
}

Placement CoverEdges::place(const QRectF& rect, qreal devicePixelRatio) const
{
    return {rect.toAlignedRect(), {_size, QRectF({}, _size), devicePixelRatio}};
}

QImage CoverEdges::render(const PixelGrid& grid) const
{
    QImage edges = transparentBitmap(grid.size);
    QPainter painter(&edges);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (size_t index = 0; index < _covers.size(); ++index) {
        const Cover& cover = _covers[index];
        if (!cover.picture)
            continue;
        // A cover that has just been near still has its whole bitmap, and others are made only to be cut.
        PictureCache& cache = PictureCache::instance();
        const Bitmap kept = cache.find(*cover.picture, cover.grid);
        const QImage whole = kept ? *kept : cache.makeOnce(*cover.picture, cover.grid);
        if (whole.isNull())
            continue;
        const int first = _edge == Qt::LeftEdge ? 0 : whole.width() - _columns;
        const QRect edge = edgeAt(index);
        painter.drawImage(edge.topLeft(), whole, QRect(first, 0, _columns, edge.height()));
    }
    return edges;
}

} // namespace quillo
