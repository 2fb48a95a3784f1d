#include "pictures/Picture.h"

#include "pictures/Presenter.h"

#include <QSGImageNode>
#include <QSGRectangleNode>

namespace quillo {

namespace {

QRectF scaled(const QRectF& rect, qreal factor)
{
    return {rect.topLeft() * factor, rect.size() * factor};
}

bool isTurned(const QQuickItem* item)
{
    const auto* node = qobject_cast<const Node*>(item);
    return item->rotation() != 0 || (node && (node->depth() != 0 || node->rotationY() != 0));
}

} // namespace

Picture::Picture(QQuickItem* parent)
    : Node(parent)
{
    setFlag(ItemHasContents);
    // While the base constructor attaches the node to its parent, the call to itemChange() does
    // not reach this class yet. A node that is born into a window must therefore be added here.
    if (window())
        Presenter::instance().add(this);
}

Picture::~Picture()
{
    // The override of itemChange() is out of reach once the base destructors run, so the node has
    // to leave the Presenter here.
    if (window())
        Presenter::instance().remove(this);
}

void Picture::setPicture(PictureSourcePtr picture)
{
    // Clearing the drawn rectangle along with the bitmap keeps updatePaintNode() from painting
    // with the previous picture's geometry, or from using a picture that is now null.
    releasePixels();
    _picture = std::move(picture);
    _toldUnreadable = false;
    const QSizeF size = _picture ? _picture->naturalSize() : QSizeF(0, 0);
    setImplicitSize(size.width(), size.height());
    update();
    checkLater();
}

void Picture::setFillMode(FillMode mode)
{
    _fillMode = mode;
    // Under Crop the content rectangle reaches past the node's bounds, and this clip cuts off the
    // excess.
    setClip(mode == Crop);
    update();
    emit optionsChanged();
}

void Picture::setAsynchronous(bool asynchronous)
{
    _asynchronous = asynchronous;
    emit optionsChanged();
}

void Picture::setRestingPlace(QQuickItem* reference, const QPointF& position)
{
    _restingReference = reference;
    _restingPosition = position;
    update();
}

void Picture::setCoveredMargins(const QMarginsF& margins)
{
    if (std::exchange(_coveredMargins, margins) != margins)
        update();
}

void Picture::setShownElsewhere(bool elsewhere)
{
    if (std::exchange(_shownElsewhere, elsewhere) != elsewhere)
        update();
}

std::optional<std::pair<PixelGrid, QRectF>> Picture::turnedPlacement() const
{
    if (!_picture || !window())
        return std::nullopt;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    // The rectangle starts at the origin, since a turned picture has no fixed position on the
    // pixel grid. Its size is in device pixels, and the mapping below leads back to the node's own
    // units.
    const QRectF rect({}, contentRect().size() * totalScale() * ratio);
    const Placement placement = _picture->place(rect, ratio);
    return std::pair(placement.grid, mapping(rect, contentRect()).mapRect(QRectF(placement.pixels)));
}

void Picture::prepareAhead(QQuickItem* root, const QQuickItem* reference, int distance)
{
    if (!reference->window())
        return;
    const qreal ratio = reference->window()->effectiveDevicePixelRatio();
    for (const Picture* node : descendants<Picture>(root)) {
        if (!node->_picture || node->_picture->solidColor())
            continue;
        // A resting place already gives a position on the stage. Otherwise the position within
        // `root` is read as a position within `reference`, wherever `root` stands now.
        const QRectF onStage =
            node->_restingReference
                ? node->restingRect()
                : reference->mapRectToScene(node->mapRectToItem(root, node->contentRect()));
        if (const QRectF rect = scaled(onStage, ratio); PictureSource::isDrawable(rect))
            PictureCache::instance().prepare(node->_picture, node->_picture->place(rect, ratio).grid,
                                             distance);
    }
}

QRectF Picture::contentRect() const
{
    QRectF rect({}, size());
    if (_picture && _fillMode != Stretch) {
        const auto mode = _fillMode == Crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
        // A 400 x 200 picture in a 100 x 100 node becomes 100 x 50 at (0, 25) under Letterbox, and
        // 200 x 100 at (-50, 0) under Crop.
        const QSizeF fitted = _picture->naturalSize().scaled(size(), mode);
        rect = QRectF(QPointF(width() - fitted.width(), height() - fitted.height()) / 2, fitted);
    }
    return rect;
}

bool Picture::contains(const QPointF& point) const
{
    return _picture && Node::contains(point);
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    Node::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        Presenter::instance().add(this);
        checkLater();
    } else if (change == ItemSceneChange) {
        Presenter::instance().remove(this);
        releasePixels();
    }
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // The old node may be a rectangle where an image is needed now, or hold an outdated texture.
    // Dropping it on every change of content is what makes the casts below valid.
    if (std::exchange(_contentChanged, false))
        delete std::exchange(node, nullptr);
    if (_drawnRect.isEmpty())
        return node;

    if (const auto color = _picture->solidColor()) {
        auto* rectangle = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
        rectangle->setColor(*color);
        rectangle->setRect(_drawnRect);
        return rectangle;
    }

    // A picture that failed to decode arrives as a bitmap whose image is null, and it gets no
    // node.
    if (!_bitmap || _bitmap->isNull())
        return node;
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setTexture(window()->createTextureFromImage(*_bitmap));
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
    }
    const QRectF uncovered = _drawnRect - _coveredMargins;
    image->setRect(uncovered.isValid() ? uncovered : QRectF());
    // The same share is cut from the bitmap as from the node, so the rest does not stretch. With a
    // drawn width of 100, a bitmap width of 200 and a left margin of 10, the source starts at 20
    // and is 180 wide.
    image->setSourceRect(_coveredMargins.isNull() ? _bitmap->rect()
                                                  : mapping(_drawnRect, _bitmap->rect()).mapRect(uncovered));
    return image;
}

Picture::Readiness Picture::requestPixels(qint64& allowance)
{
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QRectF rect = scaled(rectOnStage().value_or(QRectF()), ratio);
    // The allowance is tested before this picture's bytes are taken off. With 10 MB left, one that
    // needs 12 MB is still served and leaves -2 MB, and the next one lets go of its pixels.
    if (!PictureSource::isDrawable(rect) || allowance < 0) {
        releasePixels();
        return Readiness::Ready;
    }

    const Placement placement = _picture->place(rect, ratio);
    const QTransform toNode = mapping(rect, contentRect());
    if (const QRectF drawn = toNode.mapRect(QRectF(placement.pixels)); drawn != _drawnRect) {
        _drawnRect = drawn;
        update();
    }
    if (_picture->solidColor())
        return Readiness::Ready;

    _wantedGrid = placement.grid;
    allowance -= _wantedGrid.bytes();
    if (_bitmap && _bitmapGrid == _wantedGrid)
        return Readiness::Ready;

    PictureCache& cache = PictureCache::instance();
    // A finished order may be for a size that is no longer wanted. It is shown only if there is
    // nothing else to show, and clearing it makes room for an order of the right size.
    if (_order && _order->done) {
        const auto order = std::exchange(_order, nullptr);
        if (!_bitmap || order->grid == _wantedGrid)
            show(order->bitmap, order->grid);
    }
    if (Bitmap bitmap =
            _picture->isQuick() ? cache.obtain(*_picture, _wantedGrid) : cache.find(*_picture, _wantedGrid)) {
        show(std::move(bitmap), _wantedGrid);
        return Readiness::Ready;
    }

    // One order at a time, so that a size that changes on every frame does not flood the workers.
    if (!_order)
        _order = cache.order(_picture, _wantedGrid);
    if (!_bitmap) {
        // A thumbnail is no stand-in for a page.
        Bitmap standIn = cache.findAnySize(*_picture);
        if (standIn && standIn->width() * 2 >= _wantedGrid.size.width())
            show(std::move(standIn), {});
    }
    return _bitmap || _asynchronous ? Readiness::Provisional : Readiness::Blank;
}

void Picture::awaitPixels()
{
    // This renders on the calling thread, or waits if another thread is already making the same
    // bitmap. Showing the wanted grid also drops the order, which withdraws it if no worker has
    // begun.
    show(PictureCache::instance().obtain(*_picture, _wantedGrid), _wantedGrid);
}

void Picture::releasePixels()
{
    _order = nullptr;
    // Without this test, a picture that stays out of sight would ask for a repaint on each
    // request.
    if (_bitmap || !_drawnRect.isEmpty()) {
        _drawnRect = {};
        show(nullptr, {});
    }
}

void Picture::show(Bitmap bitmap, const PixelGrid& grid)
{
    if (grid == _wantedGrid)
        _order = nullptr;
    _bitmap = std::move(bitmap);
    _bitmapGrid = grid;
    _contentChanged = true;
    update();
}

void Picture::reportUnreadable()
{
    dispatchEvent(this, Event(UNREADABLE));
}

void Picture::noticeUnreadable()
{
    // The flag is set only when there is a picture, and setPicture() resets it, so each picture
    // given is reported once at most.
    if (_picture && !std::exchange(_toldUnreadable, true))
        reportUnreadable();
}

void Picture::checkLater()
{
    // Whoever hears of it may drop the node, which is in the middle of a change now.
    if (_picture && PictureCache::instance().isUnreadable(*_picture))
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The picture may have been replaced before this queued call runs, so both
                // conditions are tested again.
                if (_picture && PictureCache::instance().isUnreadable(*_picture))
                    noticeUnreadable();
            },
            Qt::QueuedConnection);
}

// The rectangle that the pixels are cut for, or nothing while the picture is out of sight.
std::optional<QRectF> Picture::rectOnStage() const
{
    if (!_picture || !isVisible() || _shownElsewhere)
        return std::nullopt;

    QRectF sight({}, window()->size());
    bool turned = false;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() <= 0)
            return std::nullopt;
        // The node's own clip is left out, as it does not bound the node's place on the stage.
        // Each clipping ancestor narrows what counts as in sight.
        if (item != this && item->clip())
            sight &= item->mapRectToScene(item->clipRect());
        turned = turned || isTurned(item);
    }

    // Neither this case nor a turned picture is tested against `sight`. They keep their pixels
    // even outside the window, as long as they are visible and no ancestor is fully transparent.
    if (_restingReference)
        return restingRect();
    // A turned picture lies on no pixel grid. Its upright size serves at every angle.
    if (turned)
        return QRectF({}, contentRect().size() * totalScale());

    // Rows are decoded a little before they scroll in.
    if (_asynchronous)
        sight += QMarginsF(sight.width(), sight.height(), sight.width(), sight.height()) / 4;
    const QRectF rect = mapRectToScene(contentRect());
    // An empty rectangle intersects nothing, so a node without a size counts as out of sight.
    return rect.intersects(sight) ? std::optional(rect) : std::nullopt;
}

qreal Picture::totalScale() const
{
    // Rotation is left out on purpose of size alone: only the scales of the node and its ancestors
    // multiply, so 0.5 inside 3 gives 1.5.
    qreal scale = 1;
    for (const QQuickItem* item = this; item; item = item->parentItem())
        scale *= item->scale();
    return scale;
}

QRectF Picture::restingRect() const
{
    return _restingReference->mapRectToScene(contentRect().translated(_restingPosition));
}

} // namespace quillo
