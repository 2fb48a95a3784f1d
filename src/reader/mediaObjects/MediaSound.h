#pragma once

#include "mediaObjects/SoundSwitchMedia.h"

namespace quillo {

/// A sound on a spread. Its switch covers the whole frame.
class MediaSound : public SoundSwitchMedia {
public:
    MediaSound(Key key, std::shared_ptr<VoItem> item)
        : SoundSwitchMedia(key, std::move(item))
    {
    }

    void setSize(double w, double h) override
    {
        BasicMedia::setSize(w, h);
        soundSwitch().setSize(frameSize());
    }

protected:
    void placeSwitch() override
    {
        removeBg();
        soundSwitch().setSize(frameSize());
    }
};

} // namespace quillo
