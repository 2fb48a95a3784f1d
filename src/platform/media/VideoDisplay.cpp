/*
 * Draws the frames of a Playback in the scene graph and ties its decoder to the stage. New frames
 * and resizes ask for a repaint, while state and time changes are passed on as events. Entering
 * the stage opens the source, and leaving it closes the source unless play was requested.
 */
#include "media/VideoDisplay.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace quillo {

VideoDisplay::VideoDisplay(QQuickItem* parent)
    : Node(parent)
{
    setFlag(ItemHasContents);
    connect(&_playback, &Playback::frameChanged, this, &QQuickItem::update);
    connect(&_playback, &Playback::stateChanged, this, [this] { dispatchEvent(this, Event(STATE_CHANGE)); });
    connect(&_playback, &Playback::timeChanged, this, [this] { dispatchEvent(this, Event(TIME_CHANGE)); });
    addEventListener(this, RESIZE, this, &QQuickItem::update);
    addEventListener(this, ADDED_TO_STAGE, this, &VideoDisplay::followStage);
    addEventListener(this, REMOVED_FROM_STAGE, this, &VideoDisplay::followStage);
}

void VideoDisplay::setSource(const QString& address)
{
    _playback.setSource(address);
    followStage();
}

void VideoDisplay::pause()
{
    if (isOnStage())
        _playback.pause();
    else
        _playback.close();
}

void VideoDisplay::stop()
{
    if (isOnStage())
        _playback.stop();
    else
        _playback.close();
}

void VideoDisplay::followStage()
{
    // This also runs for a new source while on the stage, which would otherwise add a second
    // connection.
    disconnect(_beforeFrame);
    if (isOnStage()) {
        // Whatever changes the size on screen, the scale of an ancestor included, causes a frame.
        _beforeFrame = connect(window(), &QQuickWindow::afterAnimating, this, &VideoDisplay::measureOnScreen);
        // Measured before open(), which sends the bounds to the new decoder ahead of the first
        // frame.
        measureOnScreen();
        _playback.open();
    } else if (!_playback.isPlayRequested()) {
        _playback.close();
    }
}

void VideoDisplay::measureOnScreen()
{
    if (!isOnStage())
        return;
    constexpr QSizeF largestScreen(16384, 16384);
    // An item of 640 by 360 at a pixel ratio of 2, under unscaled ancestors, asks for 1280 by 720.
    const QSizeF pixels = mapRectToScene(boundingRect()).size() * window()->effectiveDevicePixelRatio();
    _playback.setFrameBounds(pixels.boundedTo(largestScreen).toSize());
}

QSGNode* VideoDisplay::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // Holds the old node, so that returning null below also deletes it.
    std::unique_ptr<QSGImageNode> picture(static_cast<QSGImageNode*>(node));
    const QImage& frame = _playback.frame();
    if (frame.isNull() || size().isEmpty())
        return nullptr;

    // The texture is made only for a new frame; a mere resize just moves the rectangle.
    if (!picture || _drawnFrame != frame.cacheKey()) {
        if (!picture)
            picture.reset(window()->createImageNode());
        picture->setTexture(window()->createTextureFromImage(frame));
        picture->setOwnsTexture(true);
        picture->setSourceRect(frame.rect());
        picture->setFiltering(QSGTexture::Linear);
        _drawnFrame = frame.cacheKey();
    }
    // Uses the unrounded video size for the proportions: 1920 by 1080 in a 400 by 400 item gives
    // 400 by 225, centred.
    QRectF rect({}, QSizeF(_playback.videoSize()).scaled(size(), Qt::KeepAspectRatio));
    rect.moveCenter(boundingRect().center());
    picture->setRect(rect);
    return picture.release();
}

} // namespace quillo
