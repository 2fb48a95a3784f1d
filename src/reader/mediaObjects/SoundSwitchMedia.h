#pragma once

#include "controls/Button.h"
#include "media/Sound.h"
#include "mediaObjects/BasicMedia.h"

namespace quillo {

/// The base of the sound objects: a switch that plays the item's file once from its start. It loads at once,
/// stays on after the sound has ended, and switches off when it leaves the stage.
class SoundSwitchMedia : public BasicMedia {
public:
    void switchSound() { setOn(!_isOn); }

protected:
    SoundSwitchMedia(Key key, std::shared_ptr<VoItem> item);

    void setupUI() override;
    /// Lays out the switch, just before it is first shown.
    virtual void placeSwitch() = 0;

    Button& soundSwitch() { return _switch; }

private:
    void setOn(bool on);
    void autoPlay();

    Sound _sound;
    Button _switch;
    bool _isOn = false;
};

} // namespace quillo
