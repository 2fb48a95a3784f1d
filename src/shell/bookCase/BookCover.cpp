/*
 * Loads a cover's picture, fits it with its reflection to the click zone, and measures how much of
 * it the cover in front hides. loadFile() leads to showPicture() or reportError(), at once or
 * through the loader's events. standBehind() stores _turned and _hidden, which showsOnlyEdge()
 * reads, so it has to be called again after either cover has moved.
 */
#include "bookCase/BookCover.h"

#include "bookCase/ReflectedCover.h"
#include "events/BookCoverEvent.h"
#include "input/InputEvents.h"
#include "records/VoBookInfo.h"
#include "utils/ComUtils.h"

namespace quillo {

BookCover::BookCover(std::shared_ptr<VoBookInfo> bookInfo, qreal width, qreal height,
                     const QColor& floorColor)
    : _bookInfo(std::move(bookInfo))
    , _dbid(_bookInfo->dbid())
    , _floorColor(floorColor)
{
    _actionZone.setX(-width / 2);
    _actionZone.setSize({width, height});
    _actionZone.setCatchesPointer(true);
    _actionZone.setHandCursor(true);

    addEventListener(&_actionZone, PointerEvent::CLICK, this, [this](Event& click) {
        click.stopImmediatePropagation();
        dispatchEvent(this, BookCoverEvent(BookCoverEvent::BOOKCOVER_CLICK));
    });
    addEventListener(&_loader, Image::COMPLETE, this, &BookCover::showPicture);
    addEventListener(&_loader, IOErrorEvent::IO_ERROR, this, &BookCover::reportError);
    // With _reflected gone too, standBehind() no longer takes this cover for an opaque one that
    // hides its neighbour.
    addEventListener(&_picture, Picture::UNREADABLE, this, [this] {
        _picture.setPicture(nullptr);
        _reflected = nullptr;
        reportError();
    });
}

void BookCover::loadFile(const QString& address)
{
    if (address.isEmpty())
        reportError();
    else
        _loader.load(isWebAddress(address) ? address : ComUtils::getRealPathWithOS(address, {}));
}

void BookCover::standBehind(const BookCover* front)
{
    // The front cover's edge is soft, and needs something behind it.
    constexpr qreal overlap = 2;

    _turned = _picture.turnedPlacement();
    _hidden = {};
    if (front && front->_reflected && front->_reflected->isOpaque()) {
        // Qt applies the left factor first: from this picture up to the scene, then down into the
        // front picture's own coordinates.
        const QTransform toFront = _picture.itemTransform(nullptr, nullptr) *
                                   front->_picture.itemTransform(nullptr, nullptr).inverted();
        _hidden = {widthHiddenBy(*front, toFront, Qt::LeftEdge),
                   widthHiddenBy(*front, toFront, Qt::RightEdge)};
    }
    // A hidden width of 30 leaves 28 undrawn, and one of 1 leaves 0. _hidden itself keeps the full
    // width.
    const auto covered = [](qreal hidden) { return std::max(hidden - overlap, 0.0); };
    _picture.setCoveredMargins({covered(_hidden.first), 0, covered(_hidden.second), 0});
}

bool BookCover::showsOnlyEdge(Qt::Edge edge, int columns) const
{
    // Only the left edge shows when the right side is hidden, hence the swap.
    const qreal hidden = edge == Qt::LeftEdge ? _hidden.second : _hidden.first;
    if (hidden <= 0 || !_turned)
        return false;
    // The width of one bitmap column in the picture's units. If 250 units hold 500 columns, it is
    // 0.5, and `columns` of 8 lets at most 3 units show, so 247 must be hidden.
    const qreal column = _turned->second.width() / _turned->first.size.width();
    return _picture.width() - hidden <= (columns - 2) * column;
}

bool BookCover::isWebAddress(const QString& address)
{
    return address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

void BookCover::showPicture()
{
    _reflected = std::make_shared<ReflectedCover>(_loader.picture(), _floorColor);
    // A face 500 wide in a zone of 250 gives 0.5. If it is 600 high, it is shown 300 high and
    // starts at y 25 in a zone of 325, with the reflection below the zone.
    const qreal scale = _actionZone.width() / _reflected->faceSize().width();
    _picture.setPicture(_reflected);
    _picture.setSize(_reflected->naturalSize() * scale);
    _picture.setPosition({_actionZone.x(), _actionZone.height() - _reflected->faceSize().height() * scale});
    dispatchEvent(this, BookCoverEvent(BookCoverEvent::LOAD_COMPLETE));
}

// Finds by halving how far in from one edge the front picture hides this one. Turned covers are
// mapped with perspective, so points are tested instead of solving for the limit.
qreal BookCover::widthHiddenBy(const BookCover& front, const QTransform& toFront, Qt::Edge from) const
{
    // Covers of one size in one place hide each other, whatever the rounding.
    constexpr qreal tolerance = 0.05;
    // Far finer than a pixel, for the covers of a crowded shelf show no more than a pixel or two.
    constexpr qreal precision = 1.0 / 16;

    const QRectF opaque =
        front._picture.boundingRect().adjusted(-tolerance, -tolerance, tolerance, tolerance);
    const auto isColumnHidden = [&](qreal distance) {
        const qreal x = from == Qt::LeftEdge ? distance : _picture.width() - distance;
        return opaque.contains(toFront.map(QPointF(x, 0))) &&
               opaque.contains(toFront.map(QPointF(x, _picture.height())));
    };
    // The search needs a hidden column to start from. Without one, the front cover does not hide
    // this edge.
    if (!isColumnHidden(0))
        return 0;

    // Both shapes are convex, so all between two hidden columns is hidden too.
    qreal hidden = 0;
    // `hidden` moves only to columns that passed the test, so the result may fall slightly short
    // but not beyond the limit. With a width of 250 and a limit of 200, 125 and 187.5 pass, then
    // 218.75 fails.
    for (qreal step = _picture.width() / 2; step > precision; step /= 2) {
        if (isColumnHidden(hidden + step))
            hidden += step;
    }
    return hidden;
}

void BookCover::reportError()
{
    dispatchEvent(this, BookCoverEvent(BookCoverEvent::LOAD_ERROR));
}

} // namespace quillo
