/*
 * Shows one picture letterboxed in a node as large as the frame. setupUI() starts the load behind
 * the loading indicator, and the image's COMPLETE or IO_ERROR event ends it in onLoaded() or
 * clearAndFail(). The constructor registers both handlers, so they are in place before a load can
 * report.
 */
#include "mediaObjects/MediaImage.h"

#include "core/IOErrorEvent.h"

namespace quillo {

MediaImage::MediaImage(Key key, std::shared_ptr<VoItem> item)
    : BasicMedia(key, std::move(item), ObjectType::IMAGE)
{
    _image.setFillMode(Picture::Letterbox);
    _image.setSize(frameSize());
    addEventListener(&_image, Image::COMPLETE, this, &MediaImage::onLoaded);
    addEventListener(&_image, IOErrorEvent::IO_ERROR, this, &MediaImage::clearAndFail);
}

void MediaImage::setSize(double w, double h)
{
    BasicMedia::setSize(w, h);
    _image.setSize(frameSize());
}

void MediaImage::setupUI()
{
    if (item().fileName().isEmpty())
        return loadFail();

    addChild(this, &_image);
    showLoading();
    _image.load(fileAddress(item().preImage().isEmpty() ? item().fileName() : item().preImage()));
}

void MediaImage::onLoaded()
{
    removeLoading();
    removeBg();
    setBorder();
    _image.setOpacity(itemOpacity());
    loadComplete();
}

} // namespace quillo
