#pragma once

#include "input/InputEvents.h"
#include "pictures/Picture.h"

namespace quillo {

/// A box of text, given as the HTML that HtmlParser reads and wrapped at the node's width. Like any picture
/// it costs nothing until it comes near the screen, and is sharp at every scale. Text that is taller than the
/// box scrolls when it is dragged up or down; sideways strokes and the wheel are left to others.
class HtmlText : public Picture {
public:
    explicit HtmlText(QQuickItem* parent = nullptr);

    void setHtml(const QString& html);

    /// How much of the text lies above the box.
    qreal scrollY() const { return _scrollY; }
    /// Keeps within 0 and maxScrollY().
    void setScrollY(qreal y);
    /// Lays out the whole text when first asked.
    qreal maxScrollY() const;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Content;
    class View;

    void startOver();
    void updatePicture();
    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void endDrag();

    std::shared_ptr<const Content> _content;
    mutable std::optional<qreal> _textHeight;
    qreal _scrollY = 0;
    QPointF _pressPosition;
    /// While a drag scrolls: the height in the text of the point that the pointer holds.
    std::optional<qreal> _grip;
};

} // namespace quillo
