/*
 * Plays an animation file inside a holder, started either by a button over a preview or directly
 * on reaching the stage. Starting attaches the holder and reads the file, whose bytes are passed
 * on when they arrive. Stopping drops both the read and the animation.
 */
#include "mediaObjects/AnimationMedia.h"

#include "core/Files.h"

namespace quillo {

AnimationMedia::AnimationMedia(Key key, std::shared_ptr<VoItem> item)
    : PreviewedMedia(key, std::move(item), ObjectType::SWF)
{
}

void AnimationMedia::stop()
{
    // Dropping the owner cancels a pending read, so late bytes cannot start an animation that was
    // stopped.
    _read.reset();
    _holder.unloadAndStop();
}

void AnimationMedia::unload()
{
    stop();
    removeFromParent(&_holder);
}

void AnimationMedia::setSize(double w, double h)
{
    PreviewedMedia::setSize(w, h);
    _holder.setSize(frameSize());
}

void AnimationMedia::setupContent()
{
    _holder.setSize(frameSize());
    addEventListener(&_holder, REMOVED_FROM_STAGE, this, &AnimationMedia::stop);
    // The preview and button stay until the holder reports completion, so a file that fails to
    // load leaves them in place.
    addEventListener(&_holder, AnimationHolder::COMPLETE, this, [this] {
        removeFromParent(preview());
        removeFromParent(playButton());
    });

    playButton()->setAccessibleName("開始動畫");
    // After the tap has run the item's own click actions, whose stop() would undo the start.
    addEventListener(playButton(), PointerEvent::CLICK, this, [this] {
        QMetaObject::invokeMethod(this, &AnimationMedia::start, Qt::QueuedConnection);
    });
}

void AnimationMedia::showContent()
{
    showStart();
    addEventListener(this, ADDED_TO_STAGE, this, &AnimationMedia::showStart);
}

void AnimationMedia::showStart()
{
    if (!hasPreview())
        return loadSWF();
    addChild(this, preview());
    setButton("BtnGo");
}

void AnimationMedia::loadSWF()
{
    // Off the stage nothing is read; the ADDED_TO_STAGE listener tries again later.
    if (!isOnStage())
        return;
    addChild(this, &_holder);
    loadSwfApplication();
}

void AnimationMedia::loadSwfApplication()
{
    _read = std::make_unique<QObject>();
    readFile(localPath(fileAddress(item().fileName())), _read.get(), [this](std::optional<QByteArray> bytes) {
        if (bytes)
            _holder.loadBytes(*bytes);
    });
}

} // namespace quillo
