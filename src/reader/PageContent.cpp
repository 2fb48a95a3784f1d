/*
 * Takes the media objects of a spread from their records to display or removal. loadTexts() and
 * land() hand new objects to start(), which lists them in _waiting; onLoaded() moves them to
 * _loaded and shows them, onFailed() drops and deletes them. Both then call announceProgress(),
 * where _progress decides which event goes out. loadTexts() has to run before land(), which makes
 * no texts itself and only finds those already loaded.
 */
#include "PageContent.h"

#include "Page.h"
#include "events/BookPageEvent.h"
#include "events/MediaObjectEvent.h"
#include "events/PageEvent.h"
#include "mediaObjects/MediaImage.h"
#include "mediaObjects/MediaSound.h"
#include "mediaObjects/MediaStates.h"
#include "mediaObjects/MediaSwf.h"
#include "mediaObjects/MediaText.h"
#include "mediaObjects/MediaVideo.h"
#include "records/VoPage.h"
#include "utils/ComUtils.h"

namespace quillo {

namespace {

// Null for a text, which has been made already, and for a kind that the reader does not know.
std::unique_ptr<BasicMedia> makeAtLanding(const std::shared_ptr<VoItem>& item)
{
    const QString kind = item->objType();
    if (kind == ObjectType::IMAGE)
        return BasicMedia::create<MediaImage>(item);
    if (kind == ObjectType::STATES)
        return BasicMedia::create<MediaStates>(item);
    if (kind == ObjectType::SOUND)
        return BasicMedia::create<MediaSound>(item);
    if (kind == ObjectType::VIDEO)
        return BasicMedia::create<MediaVideo>(item);
    if (kind == ObjectType::SWF)
        return BasicMedia::create<MediaSwf>(item);
    return nullptr;
}

} // namespace

PageContent::PageContent(Page& page)
    : _page(page)
{
    // Children are added to the page in this order, so it decides how they stack; equal keys keep
    // the order of the record.
    std::ranges::stable_sort(page.data()->items(), {}, &VoItem::d);
}

void PageContent::loadTexts()
{
    for (const auto& item : _page.data()->items()) {
        if (item->objType() == ObjectType::TEXT)
            start(BasicMedia::create<MediaText>(item));
    }
    // Set only after the loop: a text that finishes inside start() would otherwise find _waiting
    // empty and announce TEXTS_DONE with later texts still to be made. The call below covers a
    // spread without texts.
    _progress = Progress::AwaitingTexts;
    announceProgress();
}

void PageContent::land()
{
    // A later landing makes nothing new. The loop runs over a copy, since an object that finishes
    // or fails inside reset() is erased from _waiting.
    if (std::exchange(_progress, Progress::Landed) == Progress::Landed) {
        for (BasicMedia* object : std::vector(_waiting))
            object->reset();
        return;
    }

    for (const auto& item : _page.data()->items()) {
        // A loaded text is a child already; adding it again gives it its place among the new
        // objects. With an image, a text and an image in the record, the text ends up between the
        // two.
        if (auto object = makeAtLanding(item))
            start(std::move(object));
        else if (const auto text = std::ranges::find(_loaded, item, &BasicMedia::dataItem);
                 text != _loaded.end())
            addChild(&_page, *text);
    }
}

void PageContent::unload()
{
    _sound.reset();
    for (BasicMedia* object : _loaded)
        object->unload();
    addEventListener(&_page, Node::ADDED_TO_STAGE, this, &PageContent::restartSound);
}

void PageContent::cancelLoading()
{
    // The list is emptied and the listeners go before unload(), so an object being taken down
    // cannot call back into onLoaded() or onFailed().
    for (BasicMedia* object : std::exchange(_waiting, {})) {
        removeEventListeners(object, this);
        object->unload();
        removeFromParent(object);
        object->deleteLater();
    }
}

void PageContent::restartSound()
{
    // An object may finish loading after the reader has turned away.
    const VoPage& record = *_page.data();
    if (record.bgSound().isEmpty() || !_page.isOnStage())
        return;
    if (!_sound)
        _sound.emplace(ComUtils::contentAddress(_page.bookRootDir(), record.bgSound()));
    // The count is unsigned: without the cap, 4294967295 would become -1 as an int.
    _sound->play(int(std::min<quint32>(record.bgSoundRepeatCount(), std::numeric_limits<int>::max())));
}

void PageContent::start(std::unique_ptr<BasicMedia> owned)
{
    // The object passes from the unique_ptr to its QObject parent, so the lists hold plain
    // pointers and a dropped object needs deleteLater().
    BasicMedia* object = _waiting.emplace_back(owned.release());
    object->setParent(this);
    object->initPosition();
    addEventListener(object, MediaObjectEvent::MEDIA_LOAD_COMPLETE, this, &PageContent::onLoaded);
    addEventListener(object, MediaObjectEvent::FAIL_MEDIA, this, &PageContent::onFailed);
    object->setVisible(false);
    addChild(&_page, object);
    // Comes last, so that an object which reports during this call is already listed and listened
    // to.
    object->loadContent();
}

void PageContent::onLoaded(MediaObjectEvent& event)
{
    BasicMedia* object = event.mediaObject;
    // Has to come first, as it removes all listeners that this has on the object; the link relays
    // and the failure listener are added afterwards.
    stopWaitingFor(object);
    relayLinksOf(object);
    // A picture can turn out not to decode only once it is shown.
    addEventListener(object, MediaObjectEvent::FAIL_MEDIA, this, &PageContent::onFailed);
    object->setVisible(true);
    _loaded.push_back(object);
    announceProgress();
}

void PageContent::onFailed(MediaObjectEvent& event)
{
    stopWaitingFor(event.mediaObject);
    // The object is in _waiting if it failed while loading, in _loaded if it failed later. Its
    // deletion is deferred because it is still sending this event.
    std::erase(_loaded, event.mediaObject);
    event.mediaObject->remove();
    event.mediaObject->deleteLater();
    announceProgress();
}

void PageContent::stopWaitingFor(BasicMedia* object)
{
    removeEventListeners(object, this);
    std::erase(_waiting, object);
}

void PageContent::announceProgress()
{
    if (_progress == Progress::Landed) {
        callLater(this, [this] { dispatchEvent(this, Event(OBJECT_DONE)); });
    } else if (_progress == Progress::AwaitingTexts && !isLoading()) {
        // Moves on before sending, so a text that fails after this point does not announce
        // TEXTS_DONE again.
        _progress = Progress::Built;
        dispatchEvent(this, Event(TEXTS_DONE));
    }
}

void PageContent::relayLinksOf(BasicMedia* object)
{
    addEventListener(object, BookPageEvent::JUMP_TO_BOOK_PAGE, this, [this](BookPageEvent& event) {
        event.sourcePageDBID = _page.pageDBID();
        dispatchEvent(&_page, event);
    });
    addEventListener(object, PageEvent::JUMP_TO_PAGE, this,
                     [this](PageEvent& event) { dispatchEvent(&_page, event); });
    addEventListener(object, MediaObjectEvent::MEDIA_MULTI_STATES_CLICK, this, &PageContent::switchState);
}

void PageContent::switchState(MediaObjectEvent& event)
{
    const auto& [itemDBID, stateDBID] = std::get<MediaObjectEvent::StateSwitch>(event.objData);
    // A switch aimed at an object that is still loading or has been dropped finds no target and is
    // ignored.
    const auto target = std::ranges::find(_loaded, itemDBID,
                                          [](BasicMedia* object) { return object->dataItem()->itemDBID(); });
    if (target != _loaded.end())
        (*target)->goState(stateDBID);
}

} // namespace quillo
