/*
 * Lets a loaded picture be dragged and pinched behind a mask the size of the frame. A drag runs
 * from onPress() to onRelease(), a pinch through onZoom() to zoomFinish(), and both end in
 * springBack(), which picks the rectangle to spring to. _isMove, _zoomOrigin and _isTween record a
 * drag, a pinch and a spring in progress, and decide which input is ignored meanwhile.
 */
#include "mediaObjects/MediaImageZoomable.h"

#include "core/IOErrorEvent.h"
#include "core/Tween.h"
#include "display/Stage.h"

namespace quillo {

namespace {

// What one pinch can do. The next starts from where it left off.
constexpr qreal smallestScale = 0.5;
constexpr qreal largestScale = 6;
// Pinch after pinch would otherwise grow the picture until it could not be drawn.
constexpr qreal longestSide = 100'000;
constexpr Duration springTime = 800ms;

// Where a picture's edge must go, along one axis, to leave no gap at that end of the frame.
qreal withoutGap(qreal start, qreal length, qreal frameLength)
{
    // In a frame of 400, a picture of 1000 starting at 20 goes to 0, one starting at -700 goes to
    // -600, and one at -300 stays.
    return start > 0 ? 0 : std::max(start, frameLength - length);
}

} // namespace

MediaImageZoomable::MediaImageZoomable(Key key, std::shared_ptr<VoItem> item)
    : BasicMedia(key, std::move(item), ObjectType::IMAGE)
{
    addEventListener(this, REMOVED_FROM_STAGE, this, &MediaImageZoomable::unload);
}

void MediaImageZoomable::setSize(double w, double h)
{
    BasicMedia::setSize(w, h);
    _mask.setRect({{}, frameSize()});
    if (_image.picture())
        fit();
}

void MediaImageZoomable::unload()
{
    endDrag();
    // Takes away the load handlers too, so a load still under way no longer reaches onLoaded().
    removeEventListeners(&_image, this);
}

void MediaImageZoomable::setupUI()
{
    _mask.setRect({{}, frameSize()});
    addChild(this, &_mask);
    showLoading();
    addEventListener(&_image, Image::COMPLETE, this, &MediaImageZoomable::onLoaded);
    addEventListener(&_image, IOErrorEvent::IO_ERROR, this, &MediaImageZoomable::clearAndFail);
    _image.load(fileAddress(item().fileName()));
}

void MediaImageZoomable::onLoaded()
{
    removeLoading();
    fit();
    loadComplete();
}

void MediaImageZoomable::loadComplete()
{
    // Input is connected only now because the handlers lead to fittedRect(), which needs a loaded
    // picture.
    setPointerInput(true);
    addEventListener(&_image, ZoomEvent::ZOOM, this, &MediaImageZoomable::onZoom);
    addEventListener(&_image, PointerEvent::PRESS, this, &MediaImageZoomable::onPress);
    addEventListener(&_image, PointerEvent::RELEASE, this, &MediaImageZoomable::onRelease);
    addEventListener(&_image, PointerEvent::ROLL_OUT, this, &MediaImageZoomable::onRelease);
}

void MediaImageZoomable::onPress()
{
    if (_isTween || _zoomOrigin)
        return;
    _isMove = true;
    stage()->startDrag(&_image);
}

void MediaImageZoomable::onRelease()
{
    // Release and roll-out both come here. Whichever is second finds the drag over and does
    // nothing.
    if (!_isMove)
        return;
    endDrag();
    springBack();
}

void MediaImageZoomable::onZoom(const ZoomEvent& event)
{
    if (_isTween)
        return;
    // A drag that turns into a pinch must stop, or both would move the picture.
    endDrag();
    if (!_zoomOrigin)
        _zoomOrigin = _image.position();

    const QPointF centre = event.positionIn(&_image);
    // Holds the longer side to the limit: at 50,000 long, the picture can at most double in this
    // pinch.
    const qreal room = longestSide / std::max(_image.width(), _image.height());
    const qreal scale = std::max(std::min({_image.scale() * event.scale, largestScale, room}), smallestScale);
    _image.setScale(scale);
    // Keeps the point under the pinch where it lay at scale 1. With the origin at 10, the centre
    // at 100 and a scale of 2, x becomes -90, and the point is shown at -90 + 200 = 110, as
    // before.
    _image.setPosition(*_zoomOrigin + centre * (1 - scale));
    if (event.step == ZoomEvent::Step::End)
        zoomFinish();
}

QRectF MediaImageZoomable::fittedRect() const
{
    QRectF rect({}, _image.picture()->naturalSize().scaled(frameSize(), Qt::KeepAspectRatio));
    rect.moveCenter(boundingRect().center());
    return rect;
}

// Cuts short whatever was moving the picture.
void MediaImageZoomable::fit()
{
    endDrag();
    killTweensOf(&_image);
    // Otherwise only the tween's onComplete resets this, and while it is set, presses and pinches
    // are ignored.
    _isTween = false;
    _zoomOrigin.reset();

    const QRectF rect = fittedRect();
    _image.setScale(1);
    _image.setPosition(rect.topLeft());
    _image.setSize(rect.size());
}

void MediaImageZoomable::endDrag()
{
    if (std::exchange(_isMove, false))
        stage()->stopDrag(&_image);
}

void MediaImageZoomable::zoomFinish()
{
    _zoomOrigin.reset();
    // Turns the scale into size: 800 by 600 at 1.5 becomes 1200 by 900 at 1.
    _image.setSize(_image.size() * _image.scale());
    _image.setScale(1);
    springBack();
}

void MediaImageZoomable::springBack()
{
    const QRectF fitted = fittedRect();
    // With a fit of 400 by 300, a picture left at 360 by 270 returns to the fit, while one of 800
    // by 600 keeps its size and only closes gaps.
    if (_image.width() <= fitted.width() || _image.height() <= fitted.height())
        resetImage();
    else
        resetPosition();
}

void MediaImageZoomable::resetImage()
{
    springTo(fittedRect());
}

void MediaImageZoomable::resetPosition()
{
    const QPointF position(withoutGap(_image.x(), _image.width(), w()),
                           withoutGap(_image.y(), _image.height(), h()));
    // A spring to the same place would shut out input for its whole duration.
    if (position != _image.position())
        springTo({position, _image.size()});
}

void MediaImageZoomable::springTo(const QRectF& rect)
{
    _isTween = true;
    tween(this, &_image, springTime,
          {{"x", rect.x()}, {"y", rect.y()}, {"width", rect.width()}, {"height", rect.height()}},
          {.onComplete = [this] { _isTween = false; }});
}

} // namespace quillo
