/*
 * Shows one collected item as a tile, either by its preview picture or by its texts. Setting an
 * item starts the loading of its preview, and a failure to load switches the tile to the texts.
 * The panel calls loadPreview again when it comes back into sight, so a picture that has vanished
 * or returned is noticed. A tap selects the tile and passes its item on in an event.
 */
#include "collection/CollectionItemRendererMobile2.h"

#include "core/IOErrorEvent.h"
#include "events/MediaObjectEvent.h"
#include "input/InputEvents.h"
#include "pictures/Image.h"
#include "utils/ComUtils.h"

namespace quillo {

namespace {

// Laying out a whole article, only to elide it, would make the list stutter.
constexpr int longestExcerpt = 300;

} // namespace

void CollectionItemRendererMobile2::classBegin()
{
    CollectionRenderer::classBegin();
    loadRenderer("Quillo/Panels/collection/CollectionItemRendererLayout");
    _imgPreview = part<Image>("imgPreview");
    // An empty tile has no texts to fall back on, so it shows none after an error either.
    addEventListener(_imgPreview, IOErrorEvent::IO_ERROR, this, [this] { setShowsTexts(_item != nullptr); });
    addEventListener(this, PointerEvent::CLICK, this, &CollectionItemRendererMobile2::onTap);
}

void CollectionItemRendererMobile2::setData(std::shared_ptr<VoCollectionItem> item)
{
    // The same item again would only load the same preview once more.
    if (item == _item)
        return;
    _item = std::move(item);
    loadPreview();
    emit dataChanged();
}

QString CollectionItemRendererMobile2::currentState() const
{
    if (!_item)
        return QStringLiteral("none");
    const QString kind = _item->objType();
    if (kind == ObjectType::TEXT)
        return QStringLiteral("txt");
    return kind == ObjectType::VIDEO || kind == ObjectType::SOUND ? kind : QStringLiteral("otherType");
}

QString CollectionItemRendererMobile2::subject() const
{
    return _item ? _item->subject().left(longestExcerpt) : QString();
}

QString CollectionItemRendererMobile2::desp() const
{
    return _item ? _item->description().left(longestExcerpt) : QString();
}

// A picture is its own preview; the other kinds have a separate one. Both are found relative to
// the folder of the book the item was collected from.
QString CollectionItemRendererMobile2::preImage() const
{
    if (!_item)
        return {};
    const bool isImage = _item->objType() == ObjectType::IMAGE;
    return ComUtils::contentAddress(_item->bookRootDir(), isImage ? _item->fileName() : _item->preImage());
}

// The texts are set before the load begins, since an error in loading turns them on and must have
// the last word. An earlier failure is forgotten here, which gives the preview another chance.
void CollectionItemRendererMobile2::loadPreview()
{
    const bool isText = _item && _item->objType() == ObjectType::TEXT;
    setShowsTexts(isText);
    _imgPreview->load(isText ? QString() : preImage());
}

void CollectionItemRendererMobile2::setShowsTexts(bool shows)
{
    if (std::exchange(_showsTexts, shows) != shows)
        emit showsTextsChanged();
}

// The tile is selected before the event goes out, so listeners find the list's selection up to
// date.
void CollectionItemRendererMobile2::onTap()
{
    list()->setSelectedIndex(index());
    dispatchEvent(this, MediaObjectEvent(MediaObjectEvent::MEDIA_DOUBLE_CLICK, nullptr, _item, true));
}

} // namespace quillo
