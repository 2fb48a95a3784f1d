/*
 * Loads a picture from a web or file address and reports the outcome as an event. load() drops the
 * old picture at once, and both routes end in finish(). _load stands for the load in progress, and
 * deleting it is what cancels that load.
 */
#include "pictures/Image.h"

#include "core/Files.h"
#include "pictures/EncodedPicture.h"

namespace quillo {

void Image::load(const QString& address)
{
    close();
    setPicture(nullptr);
    _source = address;
    emit sourceChanged();

    if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        auto* request = new HttpRequest(this);
        addEventListener(request, HttpRequest::COMPLETE, this,
                         [this, request] { finish(EncodedPicture::fromBytes(request->body())); });
        addEventListener(request, IOErrorEvent::IO_ERROR, this, [this] { finish(nullptr); });
        request->get(QUrl(address));
        _load = request;
        return;
    }

    // This plain object is only a token. When close() or a newer load() deletes it, the QPointer
    // in the lambda turns null and the queued call does nothing.
    _load = new QObject(this);
    QMetaObject::invokeMethod(
        this,
        [this, load = _load] {
            if (load)
                finish(EncodedPicture::fromFile(localPath(_source)));
        },
        Qt::QueuedConnection);
}

void Image::close()
{
    delete _load;
}

void Image::finish(PictureSourcePtr picture)
{
    close();
    if (picture && PictureCache::instance().isUnreadable(*picture))
        picture = nullptr;
    setPicture(std::move(picture));
    // The parameter has been moved from by now, so the outcome is read back from the node.
    if (this->picture())
        dispatchEvent(this, Event(COMPLETE));
    else
        dispatchEvent(this, IOErrorEvent(IOErrorEvent::Cause::Storage));
}

void Image::reportUnreadable()
{
    setPicture(nullptr);
    dispatchEvent(this, IOErrorEvent(IOErrorEvent::Cause::Storage));
}

} // namespace quillo
