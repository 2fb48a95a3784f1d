/*
 * Clips to a rectangle and shifts the content the opposite way, keeping it still.
 */
#include "display/Mask.h"

namespace quillo {

Mask::Mask(QQuickItem* parent)
    : Node(parent)
{
    setClip(true);
}

void Mask::setRect(const QRectF& rect)
{
    setPosition(rect.topLeft());
    setSize(rect.size());
    _content.setPosition(-rect.topLeft());
}

} // namespace quillo
