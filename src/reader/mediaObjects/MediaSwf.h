#pragma once

#include "mediaObjects/AnimationMedia.h"

namespace quillo {

/// An animation on a spread. Its preview stays until the animation has loaded.
class MediaSwf : public AnimationMedia {
public:
    MediaSwf(Key key, std::shared_ptr<VoItem> item)
        : AnimationMedia(key, std::move(item))
    {
    }
};

} // namespace quillo
