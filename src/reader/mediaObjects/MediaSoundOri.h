#pragma once

#include "mediaObjects/SoundSwitchMedia.h"

namespace quillo {

/// A sound in the detail viewer. Its switch keeps its natural size, on the item's background, with its top
/// left corner in the middle of the frame.
class MediaSoundOri : public SoundSwitchMedia {
public:
    MediaSoundOri(Key key, std::shared_ptr<VoItem> item)
        : SoundSwitchMedia(key, std::move(item))
    {
    }

    void setSize(double w, double h) override
    {
        BasicMedia::setSize(w, h);
        placeSwitch();
    }

protected:
    void placeSwitch() override { soundSwitch().setPosition({w() / 2, h() / 2}); }
};

} // namespace quillo
