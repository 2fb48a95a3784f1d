#pragma once

#include "mediaObjects/AnimationMedia.h"

namespace quillo {

/// An animation in the detail viewer. Its preview goes with the tap that starts it.
class MediaSwfOri : public AnimationMedia {
public:
    MediaSwfOri(Key key, std::shared_ptr<VoItem> item)
        : AnimationMedia(key, std::move(item))
    {
    }

protected:
    void start() override
    {
        removeFromParent(preview());
        AnimationMedia::start();
    }
};

} // namespace quillo
