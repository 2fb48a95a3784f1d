/*
 * Shows one spread's two thumbnails and turns a click on them into a page jump. The size is fixed
 * at construction, while setData() and setCaption() can be called again to reuse the row for
 * another spread. Dimming, the hover cue and the jump all rest on isMatch(), which asks the
 * thumbnail afresh each time.
 */
#include "topic/TopicItemRenderer.h"

#include "events/PageEvent.h"
#include "input/InputEvents.h"
#include "models/BookDataModel.h"
#include "settings/Settings.h"
#include "utils/ComUtils.h"

namespace quillo {

namespace {

// The box exceeds the picture by this much in width and in height.
constexpr qreal frame = 2;
constexpr qreal unmatchedAlpha = 0.5;
// The book gives its own proportions, and may give none or absurd ones.
constexpr qreal usualRatio = 0.75;
constexpr qreal flattestRatio = 0.1;
constexpr qreal tallestRatio = 10;

QString addressOf(const QString& file)
{
    return ComUtils::contentAddress(Settings::getInstance().bookRootDir(), file);
}

} // namespace

TopicItemRenderer::TopicItemRenderer(qreal width)
    : _imgWidth(width - frame)
    , _imgHeight(boxHeight(width) - frame)
{
    setSize({width, boxHeight(width)});
    loadLayout("Quillo/Panels/topic/TopicItemRendererLayout");

    QQuickItem* box = part("thumbnailBox");
    // Only the box listens, so a click on the caption does not jump.
    addEventListener(box, PointerEvent::CLICK, this, &TopicItemRenderer::jump);
    addEventListener(box, PointerEvent::ROLL_OVER, this, [this] { setHovered(true); });
    addEventListener(box, PointerEvent::ROLL_OUT, this, [this] { setHovered(false); });
}

qreal TopicItemRenderer::boxHeight(qreal width)
{
    const double ratio = BookDataModel::getInstance().ratioHW();
    // The ratio is height to width: 217 wide at 0.75 gives 215 * 0.75 = 161.25, rounded to 161,
    // plus the frame 163. A ratio of 20 is cut to 10; 0 or less falls back to the usual one.
    const double shown = ratio > 0 ? std::clamp(ratio, flattestRatio, tallestRatio) : usualRatio;
    return std::round((width - frame) * shown) + frame;
}

void TopicItemRenderer::setData(std::shared_ptr<PageThumbnail> thumbnail)
{
    // The same thumbnail may return after a search with a different match, so the signals are sent
    // even when the addresses stay as they are.
    if (thumbnail != _thumbnail) {
        _thumbnail = std::move(thumbnail);
        const auto page = _thumbnail->data();
        _snapshotSourceL = page ? addressOf(page->thumbnailL()) : QString();
        _snapshotSourceR = page ? addressOf(page->thumbnailR()) : QString();
    }
    emit dataChanged();
    emit invitingChanged();
}

void TopicItemRenderer::setCaption(const VoTopic* topic)
{
    _hasCaption = topic != nullptr;
    // The texts are copied, so the row does not hold on to the topic.
    _subject = topic ? topic->subject() : QString();
    _brief = topic ? topic->brief() : QString();
    emit captionChanged();
}

qreal TopicItemRenderer::imgAlpha() const
{
    return isMatch() ? 1 : unmatchedAlpha;
}

bool TopicItemRenderer::isMatch() const
{
    return _thumbnail && _thumbnail->isMatch();
}

void TopicItemRenderer::setHovered(bool hovered)
{
    _hovered = hovered;
    emit invitingChanged();
}

void TopicItemRenderer::jump()
{
    // A spread that does not match, or a thumbnail without a page, yields null and sends nothing.
    if (const auto page = isMatch() ? _thumbnail->data() : nullptr)
        dispatchEvent(this, PageEvent(PageEvent::JUMP_TO_PAGE, nullptr, page->pageDBID(), {}, true));
}

} // namespace quillo
