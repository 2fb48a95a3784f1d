/*
 * Shows a short text at a given place, waits, fades out and takes itself off its parent. Each
 * show() cancels the run before it, so one object can serve repeated notices.
 */
#include "viewer/FloatMessage.h"

#include "core/Tween.h"

#include <cmath>

namespace quillo {

namespace {

constexpr Duration stayTime = 1s;
constexpr Duration fadeTime = 500ms;

} // namespace

FloatMessage::FloatMessage(qreal width, qreal height)
{
    setSize({std::trunc(width), std::trunc(height)});
    setPointerInput(false);
    loadLayout("Quillo/Panels/viewer/FloatMessageLayout");
}

void FloatMessage::setFontSize(int size)
{
    _fontSize = size;
    emit changed();
}

void FloatMessage::show(QQuickItem* parent, const QString& text, qreal x, qreal y)
{
    // An earlier fade left running would dim the new text and remove it too early.
    killTweensOf(this);
    setOpacity(1);
    // Negative coordinates, as from centring in a smaller area, become 0.
    setPosition({std::max(x, 0.0), std::max(y, 0.0)});
    _text = text;
    emit changed();
    // Its fade has just been cancelled, so nothing else would take it away.
    if (!parent)
        return removeFromParent(this);

    addChild(parent, this);
    const auto leave = [this] {
        removeFromParent(this);
        setOpacity(1);
    };
    tween(this, this, fadeTime, {{"opacity", 0}}, {.delay = stayTime, .onComplete = leave});
}

} // namespace quillo
