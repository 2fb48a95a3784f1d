/*
 * Presents one item with its media object and texts, and steps through a copied list of collected
 * items. Every change of item passes through setData(), which drops the old media object,
 * announces the new item, makes an object for its kind and tries to load it. Loading waits until
 * the viewer is on the stage, so loadMedia() is called both from setData() and on arrival there.
 * The layout reads its texts and sizes through properties, and the change signals keep it up to
 * date.
 */
#include "viewer/MediaDetailViewer.h"

#include "common/PanelInput.h"
#include "common/PanelScale.h"
#include "controls/ButtonBar.h"
#include "display/Stage.h"
#include "events/PanelEvent.h"
#include "mediaObjects/MediaImageZoomable.h"
#include "mediaObjects/MediaSoundOri.h"
#include "mediaObjects/MediaSwfOri.h"
#include "mediaObjects/MediaVideoPlayerOri.h"
#include "models/CollectionDataModel.h"
#include "settings/Settings.h"
#include "utils/ComUtils.h"

#include <array>

namespace quillo {

namespace {

// At UI size factor 1. The text sizes are in the order of their buttons.
constexpr std::array arrFonrSize{28, 24, 20};
constexpr std::array arrLineHeight{48, 32, 36};
constexpr QSizeF noticeSize{175, 85};
constexpr int noticeFontSize = 22;

// The height of the media area that a video leaves free, at any factor.
constexpr qreal videoClearance = 50;

// The item must not be null. A kind not listed here gives null, which the callers take as an item
// without a media object.
std::unique_ptr<BasicMedia> makeMedia(const std::shared_ptr<VoItem>& item)
{
    const QString kind = item->objType();
    if (kind == ObjectType::IMAGE)
        return BasicMedia::create<MediaImageZoomable>(item);
    if (kind == ObjectType::SOUND)
        return BasicMedia::create<MediaSoundOri>(item);
    if (kind == ObjectType::SWF)
        return BasicMedia::create<MediaSwfOri>(item);
    if (kind == ObjectType::VIDEO)
        return BasicMedia::create<MediaVideoPlayerOri>(item);
    return nullptr;
}

// Builds a separate item for setData() from the fields of the collected one, which must not be
// null.
std::shared_ptr<VoItem> itemOf(const VoCollectionItem& collected)
{
    auto item = std::make_shared<VoItem>();
    item->setBookRootDir(collected.bookRootDir());
    item->setObjID(collected.objID());
    item->setObjType(collected.objType());
    item->setPreImage(collected.preImage());
    item->setFileName(collected.fileName());
    item->setSubject(collected.subject());
    item->setDescription(collected.description());
    item->setDescriptionHtml(collected.descriptionHtml());
    item->setW(collected.w());
    item->setH(collected.h());
    item->setAlpha(100);
    return item;
}

} // namespace

MediaDetailViewer::MediaDetailViewer(QQuickItem* parent)
    : LayoutHost(parent)
    , _notice(PanelScale::font(noticeSize.width()), PanelScale::font(noticeSize.height()))
{
    _notice.setFontSize(PanelScale::font(noticeFontSize));
    setCatchesPointer(true);
    confine(this, SwipeEvent::SWIPE);
    // The viewer has the stage's size before the layout is made, so the layout's first bindings
    // already see it.
    fitStage();
    loadLayout("Quillo/Panels/viewer/MediaDetailViewerLayout");
    _gpMedia = part("gpMedia");
    _bbFontSize = part<ButtonBar>("bbFontSize");
    // Needs _bbFontSize, so it comes after the part has been looked up.
    selectTextSize(middleTextSize);

    addEventListener(stage(), RESIZE, this, &MediaDetailViewer::fitStage);
    addEventListener(this, ADDED_TO_STAGE, this, &MediaDetailViewer::loadMedia);
    addEventListener(_gpMedia, RESIZE, this, &MediaDetailViewer::fitMedia);
    addEventListener(_bbFontSize, ButtonBar::CHANGE, this, [this] {
        const int index = _bbFontSize->selectedIndex();
        // A click on the selected button leaves the bar at -1. With size 1 in use, that click
        // selects 1 again, so one size is always chosen. Setting the index from code sends no
        // CHANGE, so this does not call itself.
        selectTextSize(index < 0 ? _fontSelectedIndex : index);
    });
    addEventListener(part("btnPrev"), PointerEvent::CLICK, this, &MediaDetailViewer::prevMedia);
    addEventListener(part("btnNext"), PointerEvent::CLICK, this, &MediaDetailViewer::nextMedia);
    addEventListener(part("btnCollectionBox"), PointerEvent::CLICK, this,
                     &MediaDetailViewer::addToCollection);
    addEventListener(part("btnClose"), PointerEvent::CLICK, this, &MediaDetailViewer::close);
}

MediaDetailViewer::~MediaDetailViewer()
{
    // The layout goes after the members, and must not reach them as it does.
    removeEventListeners(_gpMedia, this);
}

void MediaDetailViewer::reset()
{
    setItems(nullptr);
    setData(nullptr);
}

void MediaDetailViewer::setData(std::shared_ptr<VoItem> item)
{
    // The old object goes before _voItem changes, because fitMedia() reads the measures of a video
    // from _voItem and would otherwise apply the new item's to the old object.
    dropMedia();
    _voItem = std::move(item);
    _description = _voItem ? ComUtils::return_No_Formate2(_voItem->descriptionHtml()) : QString();
    selectTextSize(middleTextSize);
    // The media area takes its size for this item now, before there is an object to follow it.
    emit itemChanged();

    if (_voItem)
        _mediaObj = makeMedia(_voItem);
    // Does nothing if the viewer is off the stage; ADDED_TO_STAGE then calls it again.
    loadMedia();
}

void MediaDetailViewer::setItems(const std::shared_ptr<const RecordList<VoCollectionItem>>& items)
{
    _items.clear();
    // Null is allowed and leaves the list empty, so that canStep() is false.
    if (items)
        _items = items->entries();
    _itemIndex = 0;
    emit itemsChanged();
}

void MediaDetailViewer::setDataCollection(const std::shared_ptr<VoCollectionItem>& collected)
{
    // Compares pointers, not contents: an equal copy of an entry is not found. The index is then
    // -1, from which nextMedia() goes to the first entry.
    const auto found = std::ranges::find(_items, collected);
    _itemIndex = found == _items.end() ? -1 : int(found - _items.begin());
    setData(itemOf(*collected));
}

QString MediaDetailViewer::subject() const
{
    return _voItem ? _voItem->subject() : QString();
}

bool MediaDetailViewer::isTextObject() const
{
    return _voItem && _voItem->objType() == ObjectType::TEXT;
}

bool MediaDetailViewer::isSoundObject() const
{
    return _voItem && _voItem->objType() == ObjectType::SOUND;
}

bool MediaDetailViewer::canCollect() const
{
    return _voItem && _voItem->dragable();
}

int MediaDetailViewer::fontSize() const
{
    // at() throws for an index outside the table, so _fontSelectedIndex must stay within 0 to 2
    // and never take the bar's -1.
    return PanelScale::font(arrFonrSize.at(size_t(_fontSelectedIndex)));
}

int MediaDetailViewer::lineHeight() const
{
    return PanelScale::font(arrLineHeight.at(size_t(_fontSelectedIndex)));
}

void MediaDetailViewer::fitStage()
{
    setSize(stage()->size());
}

void MediaDetailViewer::loadMedia()
{
    // Having a parent marks an object that has been loaded already, so a repeated call does not
    // load it twice.
    if (!_mediaObj || _mediaObj->parentItem() || !isOnStage())
        return;
    // Size and place are set before the object joins the media area and starts to load.
    fitMedia();
    addChild(_gpMedia, _mediaObj.get());
    _mediaObj->loadContent();
}

void MediaDetailViewer::fitMedia()
{
    if (!_mediaObj)
        return;
    const QSizeF area = _gpMedia->size();
    QSizeF size = area;
    // A video keeps its proportions: in an area of 800 by 650 the room is 800 by 600, and a video
    // of 1920 by 1080 becomes 800 by 450. Other kinds, and a video without positive measures, get
    // the whole area.
    if (_mediaObj->objectType() == ObjectType::VIDEO && _voItem->w() > 0 && _voItem->h() > 0) {
        const QSizeF room(area.width(), area.height() - videoClearance);
        size = QSizeF(_voItem->w(), _voItem->h()).scaled(room, Qt::KeepAspectRatio);
    }
    _mediaObj->setSize(size.width(), size.height());
    // On whole pixels, so that a player's controls stay sharp.
    _mediaObj->setPosition(
        {std::round((area.width() - _mediaObj->w()) / 2), std::round((area.height() - _mediaObj->h()) / 2)});
}

void MediaDetailViewer::dropMedia()
{
    // Moving the pointer out empties _mediaObj first, so a fitMedia() or loadMedia() set off by
    // the unloading finds nothing to work on. The object itself is destroyed at the end of this
    // block, after it has left the media area.
    if (const auto media = std::move(_mediaObj)) {
        media->unload();
        removeChild(_gpMedia, media.get());
    }
}

void MediaDetailViewer::step(int offset)
{
    if (!canStep())
        return;
    const int count = int(_items.size());
    // Adding the count keeps the left side of % from going negative: among 3 items, a step of -1
    // from index 0 gives 2 % 3 = 2, and a step of 1 from index 2 gives 6 % 3 = 0.
    setDataCollection(_items[size_t((_itemIndex + offset + count) % count)]);
}

void MediaDetailViewer::selectTextSize(int index)
{
    // The index is stored before the signal, because the bindings it wakes read fontSize() and
    // lineHeight() from it.
    _fontSelectedIndex = index;
    _bbFontSize->setSelectedIndex(index);
    emit textSizeChanged();
}

void MediaDetailViewer::addToCollection()
{
    // Needs an item, since _voItem is dereferenced unchecked.
    auto collected = std::make_shared<VoCollectionItem>("-1", *_voItem);
    // The collected entry carries the folder of the open book, from which setDataCollection() can
    // later show it while another book is open.
    collected->setBookRootDir(Settings::getInstance().bookRootDir());
    if (const auto box = CollectionDataModel::getInstance().defaultCat())
        box->addItem(std::move(collected));
    _notice.show(stage(), "已加入收藏盒", (width() - _notice.width()) / 2, (height() - _notice.height()) / 2);
}

void MediaDetailViewer::close()
{
    // Media is unloaded before listeners hear of the closing, whatever they then do with the
    // viewer.
    reset();
    dispatchEvent(this, PanelEvent(PanelEvent::CLOSE));
}

} // namespace quillo
