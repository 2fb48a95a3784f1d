#pragma once

#include "mediaObjects/BasicMedia.h"
#include "text/HtmlText.h"

namespace quillo {

/// The item's HTML text on a spread, over the item's background colour. It has loaded by the time
/// loadContent() returns, and never fails.
class MediaText : public BasicMedia {
public:
    MediaText(Key key, std::shared_ptr<VoItem> item);

    /// Builds the text on the first call, and reports on every call.
    void loadContent() override;
    void setSize(double w, double h) override;
    /// Scrolls back to the first line.
    void unload() override { _text.setScrollY(0); }

protected:
    void setupUI() override;

private:
    HtmlText _text;
};

} // namespace quillo
