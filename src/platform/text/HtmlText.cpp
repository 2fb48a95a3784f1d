/*
 * Shows HTML text wrapped to the width of a box, and scrolls it when it is dragged. The markup
 * sits in a Content that is parsed once and shared; a new scroll position or size makes a new View
 * on it, which is handed to setPicture(). A press starts listening on the stage, moves go through
 * setScrollY() to updatePicture(), and a release or leaving the stage ends the drag.
 */
#include "text/HtmlText.h"

#include "display/Stage.h"
#include "text/HtmlParser.h"
#include "text/Typesetter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>

#include <mutex>

namespace quillo {

/// The markup, read by whichever thread first needs it.
class HtmlText::Content {
public:
    explicit Content(QString html)
        : _html(std::move(html))
    {
    }

    const StyledText& text() const
    {
        // Measuring and rendering may ask at the same moment from different threads: one parses,
        // the other waits. The text is not written again, so the reference can be read without a
        // lock for as long as the Content lives.
        std::call_once(_parsed, [this] { _text = HtmlParser::parse(_html); });
        return _text;
    }

private:
    QString _html;
    mutable std::once_flag _parsed;
    mutable StyledText _text;
};

/// The part of the text that shows in the box.
class HtmlText::View : public PictureSource {
public:
    // No key is passed on, so each View has its own and never shares a bitmap with an earlier
    // scroll position.
    View(std::shared_ptr<const Content> content, const QRectF& area)
        : _content(std::move(content))
        , _area(area)
    {
    }

    QSizeF naturalSize() const override { return _area.size(); }

    QImage render(const PixelGrid& grid) const override
    {
        QImage bitmap = transparentBitmap(grid.size);
        QPainter painter(&bitmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(mapping(_area, grid.box));
        // Lines are broken at the box's own width, not the bitmap's, so they break alike at any
        // resolution and agree with the height that maxScrollY() measures.
        Typesetter(_content->text(), _area.width()).paint(painter, _area.top(), _area.bottom());
        return bitmap;
    }

private:
    std::shared_ptr<const Content> _content;
    QRectF _area;
};

HtmlText::HtmlText(QQuickItem* parent)
    : Picture(parent)
{
    addEventListener(this, PointerEvent::PRESS, this, &HtmlText::onPress);
    addEventListener(this, REMOVED_FROM_STAGE, this, &HtmlText::endDrag);
}

void HtmlText::setHtml(const QString& html)
{
    _content = html.isEmpty() ? nullptr : std::make_shared<Content>(html);
    startOver();
}

void HtmlText::setScrollY(qreal y)
{
    // The height is asked for only when y is above 0, so going back to the top needs no layout.
    // NaN also ends up at 0.
    const qreal reachable = y > 0 ? std::min(y, maxScrollY()) : 0;
    if (std::exchange(_scrollY, reachable) != reachable)
        updatePicture();
}

qreal HtmlText::maxScrollY() const
{
    // Kept until startOver(), since it depends on the text and the width alone. Text 500 high in a
    // box of 200 can scroll by 300; text that fits, by 0.
    if (!_textHeight)
        _textHeight = _content ? Typesetter(_content->text(), width()).height() : 0;
    return std::max(*_textHeight - height(), 0.0);
}

void HtmlText::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Picture::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the layout and the scroll position.
    if (newGeometry.size() != oldGeometry.size())
        startOver();
}

void HtmlText::startOver()
{
    _textHeight.reset();
    _scrollY = 0;
    updatePicture();
}

void HtmlText::updatePicture()
{
    const QRectF area({0, _scrollY}, size());
    setPicture(_content && area.isValid() ? std::make_shared<View>(_content, area) : nullptr);
}

void HtmlText::onPress(const PointerEvent& event)
{
    _pressPosition = event.stagePosition;
    // Listening on the stage lets the drag go on when the pointer leaves the box.
    addEventListener(stage(), PointerEvent::MOVE, this, &HtmlText::onMove, Phase::Capture);
    addEventListener(stage(), PointerEvent::RELEASE, this, &HtmlText::endDrag, Phase::Capture);
}

void HtmlText::onMove(const PointerEvent& event)
{
    // Without a grip the press is not yet a drag. A stroke that is mainly sideways, or text that
    // fits its box, ends the matter until the next press.
    if (!_grip) {
        const QPointF stroke = event.stagePosition - _pressPosition;
        if (stroke.manhattanLength() <= QGuiApplication::styleHints()->startDragDistance())
            return;
        if (std::abs(stroke.x()) >= std::abs(stroke.y()) || maxScrollY() == 0)
            return endDrag();
        stage()->cancelClick();
        // The grip is the height in the text that was pressed, and it stays under the pointer.
        // Scrolled by 40 and pressed at 100, it is 140; with the pointer at 70 the text scrolls to
        // 70.
        _grip = _scrollY + mapFromScene(_pressPosition).y();
    }
    setScrollY(*_grip - event.positionIn(this).y());
}

void HtmlText::endDrag()
{
    // Cleared so that the next press has to pass the start distance again.
    _grip.reset();
    removeEventListeners(stage(), this);
}

} // namespace quillo
