#include "bookCase/CoverEdgeLayer.h"

#include "bookCase/BookCover.h"
#include "pictures/PictureCache.h"

#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>

namespace quillo {

namespace {

// With a graphics processor's renderer, a mesh of strips flattened into the layer's plane: one draw for all.
// Their perspective bends a strip ever so slightly, so each is drawn in pieces, one above the other: the
// wider, the more. A piece of a few columns misses by a small part of a pixel.
int piecesOf(int columns)
{
    return std::max(columns / 2, 1);
}

class MeshNode : public QSGGeometryNode {
public:
    MeshNode()
        : _geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0)
    {
        _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        _material.setFiltering(QSGTexture::Linear);
        _material.setFlag(QSGMaterial::Blending);
        setGeometry(&_geometry);
        setMaterial(&_material);
    }

    void setTexture(QQuickWindow& window, const QImage& image)
    {
        if (std::exchange(_imageKey, image.cacheKey()) == image.cacheKey())
            return;
        _texture.reset(window.createTextureFromImage(image));
        _material.setTexture(_texture.get());
        markDirty(DirtyMaterial);
    }

private:
    QSGGeometry _geometry;
    QSGTextureMaterial _material;
    std::unique_ptr<QSGTexture> _texture;
    qint64 _imageKey = 0;
};

// With the software renderer, which draws no mesh, each strip under the turn and depth of its cover. They are
// made anew each time, as that renderer misplaces what changes in a tree that it has drawn already.
class StripsNode : public QSGNode {
public:
    /// Takes the texture of `old` if it was made from the same image.
    StripsNode(QQuickWindow& window, const QImage& image, StripsNode* old)
        : _imageKey(image.cacheKey())
    {
        if (old && old->_imageKey == _imageKey)
            _texture = std::move(old->_texture);
        else
            _texture.reset(window.createTextureFromImage(image));
    }

    ~StripsNode() override
    {
        // The nodes that use the texture go first.
        while (QSGNode* child = firstChild())
            delete child;
    }

    QSGTexture* texture() const { return _texture.get(); }

private:
    qint64 _imageKey;
    std::unique_ptr<QSGTexture> _texture;
};

} // namespace

CoverEdgeLayer::CoverEdgeLayer()
{
    setPointerInput(false);
    setVisible(false);
    // It never waits for its bitmap: something stands in, or at first the covers come out from behind the
    // middle one.
    setAsynchronous(true);
}

void CoverEdgeLayer::setEdges(const std::shared_ptr<const CoverEdges>& edges,
                              std::shared_ptr<const CoverEdges> standIn)
{
    if (_edges != edges)
        setPicture(_edges = edges);
    _standIn = std::move(standIn);
}

void CoverEdgeLayer::draw(const std::vector<Edge>& run)
{
    _strips.clear();
    if (run.empty()) {
        setVisible(false);
        return;
    }
    QRectF bounds;
    const int columns = _edges->columns();
    const bool left = _edges->edge() == Qt::LeftEdge;
    for (const auto& [cover, place] : run) {
        const auto& [grid, drawn] = *cover->turnedPlacement();
        // The outer half of the outer column, the cover's transparent rim, shows nothing even where it blends
        // with the rim's inner half. Left out, it cannot blend with the edge beside it in the bitmap either.
        const qreal column = drawn.width() / grid.size.width();
        const QRectF rect(left ? drawn.left() + column / 2 : drawn.right() - column * columns, drawn.top(),
                          column * (columns - 0.5), drawn.height());
        QRectF texels = _edges->edgeAt(place);
        (left ? texels.setLeft(texels.left() + 0.5) : texels.setRight(texels.right() - 0.5));

        const QTransform toParent = cover->picture().itemTransform(parentItem(), nullptr);
        const QRectF onParent = toParent.mapRect(rect);
        bounds = _strips.empty() ? onParent : bounds.united(onParent);
        _strips.push_back({toParent, rect, texels});
    }

    // Where it stands decides only whether it is in sight.
    setPosition(bounds.topLeft());
    setSize(bounds.size());
    for (Strip& strip : _strips)
        strip.toLayer *= QTransform::fromTranslate(-bounds.x(), -bounds.y());
    setVisible(!_strips.empty());
    update();
}

QSGNode* CoverEdgeLayer::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    const Bitmap shown = bitmap() || !_standIn ? bitmap() : PictureCache::instance().findAnySize(*_standIn);
    if (!shown || shown->isNull() || _strips.empty()) {
        delete node;
        return nullptr;
    }

    // The bitmap that stands in may be of another size.
    const QTransform toTexels = QTransform::fromScale(shown->width() / _edges->naturalSize().width(),
                                                      shown->height() / _edges->naturalSize().height());
    QSGNode* fresh = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
                         ? makeStrips(node, *shown, toTexels)
                         : makeMesh(node, *shown, toTexels);
    if (fresh != node)
        delete node;
    return fresh;
}

QSGNode* CoverEdgeLayer::makeMesh(QSGNode* node, const QImage& image, const QTransform& toTexels) const
{
    auto* mesh = node ? static_cast<MeshNode*>(node) : new MeshNode;
    mesh->setTexture(*window(), image);

    const int pieces = piecesOf(_edges->columns());
    QSGGeometry* geometry = mesh->geometry();
    geometry->allocate(int(_strips.size()) * (pieces + 1) * 2, int(_strips.size()) * pieces * 6);
    QSGGeometry::TexturedPoint2D* vertex = geometry->vertexDataAsTexturedPoint2D();
    quint16* index = geometry->indexDataAsUShort();
    for (const Strip& strip : _strips) {
        const QRectF texels = toTexels.mapRect(strip.texels);
        const auto first = quint16(vertex - geometry->vertexDataAsTexturedPoint2D());
        for (int row = 0; row <= pieces; ++row) {
            const qreal share = qreal(row) / pieces;
            const qreal y = strip.rect.top() + strip.rect.height() * share;
            const qreal v = (texels.top() + texels.height() * share) / image.height();
            for (const auto& [x, u] :
                 {std::pair(strip.rect.left(), texels.left()), {strip.rect.right(), texels.right()}}) {
                const QPointF point = strip.toLayer.map(QPointF(x, y));
                (vertex++)->set(float(point.x()), float(point.y()), float(u / image.width()), float(v));
            }
        }
        // Two triangles a piece.
        for (int row = 0; row < pieces; ++row) {
            for (const int corner : {0, 1, 2, 1, 3, 2})
                *index++ = quint16(first + row * 2 + corner);
        }
    }
    mesh->markDirty(QSGNode::DirtyGeometry);
    return mesh;
}

QSGNode* CoverEdgeLayer::makeStrips(QSGNode* node, const QImage& image, const QTransform& toTexels) const
{
    auto* strips = new StripsNode(*window(), image, static_cast<StripsNode*>(node));
    for (const Strip& strip : _strips) {
        auto* turn = new QSGTransformNode;
        turn->setMatrix(QMatrix4x4(strip.toLayer));
        QSGImageNode* picture = window()->createImageNode();
        picture->setTexture(strips->texture());
        picture->setFiltering(QSGTexture::Linear);
        picture->setRect(strip.rect);
        picture->setSourceRect(toTexels.mapRect(strip.texels));
        turn->appendChildNode(picture);
        strips->appendChildNode(turn);
    }
    return strips;
}

} // namespace quillo
