#pragma once

#include "text/StyledText.h"

#include <QRectF>

class QPainter;

namespace quillo {

/// Sets a styled text in lines of a given width. Type is measured by its outlines, never on a pixel grid, so
/// the lines break in the same places at every scale. It keeps nothing between calls, and works on any
/// thread.
class Typesetter {
public:
    Typesetter(const StyledText& text, qreal width)
        : _text(text)
        , _width(width)
    {
    }

    /// The height of all lines together.
    qreal height() const;
    /// Draws the lines that reach into the stretch from `top` to `bottom`, and sets none below it.
    void paint(QPainter& painter, qreal top, qreal bottom) const;

private:
    qreal set(QPainter* painter, qreal top, qreal bottom) const;

    const StyledText& _text;
    qreal _width;
};

} // namespace quillo
