#pragma once

#include "mediaObjects/BasicMedia.h"
#include "pictures/Image.h"

namespace quillo {

/// A picture on a spread, fitted into the middle of its frame: the item's preview, or else its file.
class MediaImage : public BasicMedia {
public:
    MediaImage(Key key, std::shared_ptr<VoItem> item);

    void setSize(double w, double h) override;

protected:
    void setupUI() override;

private:
    void onLoaded();

    Image _image;
};

} // namespace quillo
