/*
 * Ties a switch button to one sound. Clicks, autoplay and leaving the stage all go through
 * setOn(), which keeps _isOn, the button's look and the playback in step.
 */
#include "mediaObjects/SoundSwitchMedia.h"

namespace quillo {

SoundSwitchMedia::SoundSwitchMedia(Key key, std::shared_ptr<VoItem> item)
    : BasicMedia(key, std::move(item), ObjectType::SOUND)
    , _sound(fileAddress(dataItem()->fileName()))
{
}

void SoundSwitchMedia::setupUI()
{
    if (item().fileName().isEmpty())
        return loadFail();

    setOn(false);
    placeSwitch();
    addChild(this, &_switch);
    setBorder();
    setOpacity(itemOpacity());

    // Both presses of a double click count, so opening the detail viewer leaves the switch as it was.
    addEventListener(&_switch, PointerEvent::CLICK, this, &SoundSwitchMedia::switchSound);
    addEventListener(&_switch, PointerEvent::DOUBLE_CLICK, this, &SoundSwitchMedia::switchSound);
    addEventListener(this, REMOVED_FROM_STAGE, this, [this] { setOn(false); });
    addEventListener(this, ADDED_TO_STAGE, this, &SoundSwitchMedia::autoPlay);

    // The report may lead to this object's deletion, so its members are touched afterwards only if
    // it still exists.
    const QPointer<QObject> alive(this);
    loadComplete();
    // If the object is already on the stage, no ADDED_TO_STAGE event will start the sound.
    if (alive && isOnStage())
        autoPlay();
}

void SoundSwitchMedia::autoPlay()
{
    if (item().autoPlay() == u"Y")
        setOn(true);
}

void SoundSwitchMedia::setOn(bool on)
{
    _isOn = on;
    _switch.setStyleName(on ? "BtnSoundOff" : "BtnSoundOn");
    _switch.setAccessibleName(on ? "停止聲音" : "播放聲音");
    if (on)
        _sound.play();
    else
        _sound.stop();
}

} // namespace quillo
