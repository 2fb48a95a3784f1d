/*
 * Runs the loading shared by media with a preview. setupUI() lets the derived class prepare its
 * content, then either loads the preview and waits for its event or goes straight to
 * completeLoading(), which calls showContent() and reports success. Preview and button are laid
 * out anew with each change of size.
 */
#include "mediaObjects/PreviewedMedia.h"

#include "core/IOErrorEvent.h"

namespace quillo {

namespace {

constexpr qreal buttonSize = 50;

} // namespace

PreviewedMedia::PreviewedMedia(Key key, std::shared_ptr<VoItem> item, QString kind)
    : BasicMedia(key, std::move(item), std::move(kind))
{
    addEventListener(&_preImage, Image::COMPLETE, this, &PreviewedMedia::completeLoading);
    addEventListener(&_preImage, IOErrorEvent::IO_ERROR, this, &PreviewedMedia::clearAndFail);
    layOut();
}

void PreviewedMedia::setSize(double w, double h)
{
    BasicMedia::setSize(w, h);
    layOut();
}

void PreviewedMedia::layOut()
{
    _preImage.setSize(frameSize());
    _playButton.setSize({buttonSize, buttonSize});
    // In a frame of 400 by 300, the button of 50 goes to (175, 125).
    _playButton.setPosition({(w() - buttonSize) / 2, (h() - buttonSize) / 2});
}

void PreviewedMedia::setupUI()
{
    if (item().fileName().isEmpty())
        return loadFail();

    setupContent();
    if (!hasPreview())
        return completeLoading();

    addChild(this, &_preImage);
    showLoading();
    _preImage.load(fileAddress(item().preImage()));
}

void PreviewedMedia::completeLoading()
{
    removeLoading();
    removeBg();
    showContent();
    setBorder();
    loadComplete();
}

void PreviewedMedia::setButton(const QString& styleName)
{
    _playButton.setStyleName(styleName);
    addChild(this, &_playButton);
}

} // namespace quillo
