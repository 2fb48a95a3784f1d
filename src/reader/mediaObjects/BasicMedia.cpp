/*
 * Gives media objects their common frame, background, border, click behaviour and load events. The
 * set-up runs after construction and registers listeners according to the item's fields; the
 * content is built later by the derived kind, which reports back through loadComplete() or
 * loadFail(). User actions leave as events for the owner to carry out. Lengths and positions from
 * the item are checked before use, so drawing gets bounded numbers.
 */
#include "mediaObjects/BasicMedia.h"

#include "events/BookPageEvent.h"
#include "events/MediaObjectEvent.h"
#include "events/PageEvent.h"
#include "input/InputEvents.h"
#include "mediaObjects/LoadingCir.h"
#include "settings/Settings.h"
#include "utils/ComUtils.h"

namespace quillo {

namespace {

// Far beyond any spread, yet harmless in the arithmetic of drawing.
constexpr double longestLength = 100'000;
// Ten times the longest length away, so even the largest frame cannot reach back into the spread.
constexpr QPointF outOfSight{-10 * longestLength, -10 * longestLength};

double usableLength(double length)
{
    // NaN fails both comparisons and so becomes 0, like negative and oversized lengths.
    return length > 0 && length <= longestLength ? length : 0;
}

bool namesRecord(const QString& id)
{
    return !id.isEmpty() && id != u"0";
}

// Black for a text that is no hexadecimal number.
QColor colorOf(const QString& text)
{
    const QString digits = replaceFirst(replaceFirst(text, u"#", QString()), u"0x", QString());
    // "#FF8000" becomes red 255, green 128, blue 0. fromRgb() ignores any alpha digits, so the
    // colour is opaque.
    return QColor::fromRgb(QRgb(digits.toULongLong(nullptr, 16)));
}

} // namespace

// The parameter is moved into the member first, so the later initialisers must read the member.
// They depend on the order in which the fields are declared.
BasicMedia::BasicMedia(Key, std::shared_ptr<VoItem> item, QString kind)
    : _objectType(std::move(kind))
    , _item(std::move(item))
    , _bookRootDir(_item->bookRootDir().isEmpty() ? Settings::getInstance().bookRootDir()
                                                  : _item->bookRootDir())
    , _frame(usableLength(_item->w()), usableLength(_item->h()))
{
    setPointerInput(false);
}

BasicMedia::~BasicMedia() = default;

void BasicMedia::setUpFrame()
{
    setBg();
    setJumpPageEvent();
    setDoubleClickEvent();
    // An address takes precedence over a state switch. The page jump is registered separately, so
    // one click can both jump and send a click event.
    if (!_item->url().isEmpty())
        setClickEvent();
    else if (namesRecord(_item->multObjItemDBID()) && !_item->multObjSubItemDBID().isEmpty())
        setMultiStatesEvent();
}

void BasicMedia::initPosition()
{
    // NaN fails these comparisons too, and sends the object out of sight.
    const bool isUsable = std::abs(_item->x()) <= longestLength && std::abs(_item->y()) <= longestLength;
    setPosition(isUsable ? QPointF(_item->x(), _item->y()) : outOfSight);
}

void BasicMedia::remove()
{
    removeFromParent(this);
    dispatchEvent(this, MediaObjectEvent(MediaObjectEvent::MEDIA_OBJECT_REMOVE, this));
}

void BasicMedia::setSize(double w, double h)
{
    _frame = {usableLength(w), usableLength(h)};
    Node::setSize(_frame);
    _bg.setSize(_frame);
    if (_border)
        drawBorder();
    if (_loading)
        _loading->setPosition(boundingRect().center());
}

void BasicMedia::setBg()
{
    // Never empty, so that it can be stretched when an item without a size is given one.
    const QSizeF size(std::trunc(w()), std::trunc(h()));
    // An item of 120.7 by 80.2 gets a background of 120 by 80, while the node itself keeps the
    // exact frame.
    _bg.fillRect({{}, size.expandedTo({1, 1})},
                 _item->bgColor().isEmpty() ? QColor(Qt::transparent) : colorOf(_item->bgColor()));
    _bg.setSize(size);
    addChildAt(this, &_bg, 0);
    Node::setSize(_frame);
}

void BasicMedia::setJumpPageEvent()
{
    const QString& part = _item->targetPagePart();
    if (!namesRecord(_item->targetPageDBID()) || part.isEmpty() || part == u"X")
        return;
    setHandCursor(true);
    addEventListener(this, PointerEvent::CLICK, this, &BasicMedia::jump);
}

void BasicMedia::jump()
{
    // A target book decides which event is sent; without one the jump stays in the present book
    // and also names the part of the page.
    if (namesRecord(_item->targetBookDBID())) {
        dispatchEvent(this, BookPageEvent(BookPageEvent::JUMP_TO_BOOK_PAGE, _item->targetBookDBID(),
                                          _item->targetPageDBID()));
    } else {
        dispatchEvent(this, PageEvent(PageEvent::JUMP_TO_PAGE, nullptr, _item->targetPageDBID(),
                                      _item->targetPagePart()));
    }
}

void BasicMedia::setDoubleClickEvent()
{
    if (_item->doubleClickEnable() != u"Y" || _objectType == ObjectType::SWF)
        return;
    setDoubleClickEnabled(true);
    addEventListener(this, PointerEvent::DOUBLE_CLICK, this, [this] {
        stop();
        dispatchEvent(this, MediaObjectEvent(MediaObjectEvent::MEDIA_DOUBLE_CLICK, this, {}, true));
    });
    // Draggable items get this step from loadComplete() instead, once their content is there.
    if (!_item->dragable())
        setMoreAction();
}

void BasicMedia::setClickEvent()
{
    setHandCursor(true);
    addEventListener(this, PointerEvent::CLICK, this, [this] {
        stop();
        dispatchEvent(this, MediaObjectEvent(MediaObjectEvent::MEDIA_CLICK, this, {}, true));
    });
}

void BasicMedia::setMultiStatesEvent()
{
    setHandCursor(true);
    addEventListener(this, PointerEvent::CLICK, this, [this] {
        stop();
        const MediaObjectEvent::StateSwitch wanted{_item->multObjItemDBID(), _item->multObjSubItemDBID()};
        dispatchEvent(this, MediaObjectEvent(MediaObjectEvent::MEDIA_MULTI_STATES_CLICK, this, wanted, true));
    });
}

void BasicMedia::removeBg()
{
    removeChild(this, &_bg);
}

void BasicMedia::setBorder()
{
    // Written as a negation so that a NaN width also counts as no border.
    if (!(_item->borderWidth() > 0) || _item->borderColor().isEmpty())
        return removeBorder();
    _border = std::make_unique<Shape>();
    drawBorder();
    addChild(this, _border.get());
}

void BasicMedia::drawBorder()
{
    // Also runs on every resize, so the old outline is wiped first; an empty frame then shows
    // none.
    _border->clear();
    if (!_frame.isEmpty())
        _border->strokeLine(QRectF({}, _frame), _item->borderWidth(), colorOf(_item->borderColor()));
}

void BasicMedia::removeBorder()
{
    _border.reset();
}

void BasicMedia::showLoading()
{
    _loading = std::make_unique<LoadingCir>();
    _loading->setPosition(boundingRect().center());
    addChild(this, _loading.get());
}

void BasicMedia::removeLoading()
{
    _loading.reset();
}

void BasicMedia::loadComplete()
{
    setPointerInput(true);
    // A listener may delete the object during the event, so the item is read only if it is still
    // alive.
    const QPointer<BasicMedia> alive(this);
    dispatchEvent(this, MediaObjectEvent(MediaObjectEvent::MEDIA_LOAD_COMPLETE, this));
    if (alive && _item->dragable())
        setMoreAction();
}

void BasicMedia::loadFail()
{
    dispatchEvent(this, MediaObjectEvent(MediaObjectEvent::FAIL_MEDIA, this));
}

void BasicMedia::clearAndFail()
{
    removeLoading();
    // This takes the background and border off as well, not just the content.
    removeChildren(this);
    loadFail();
}

qreal BasicMedia::itemOpacity() const
{
    // An alpha of 50 gives 0.5 and 250 is capped at 1; zero, negative and NaN give 0.
    return _item->alpha() > 0 ? std::min(_item->alpha() / 100, 1.0) : 0;
}

QString BasicMedia::fileAddress(const QString& name) const
{
    // The folder is the item's own book, or the one from the settings if the item names none.
    return ComUtils::contentAddress(_bookRootDir, name);
}

} // namespace quillo
