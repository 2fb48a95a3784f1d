#pragma once

#include "controls/Button.h"
#include "mediaObjects/BasicMedia.h"
#include "pictures/Image.h"

namespace quillo {

/// The base of the kinds that can wait behind a preview picture, with a button in their middle. Loading fails
/// for an item without a file or with an unreadable preview. It waits for the preview, if the item names one,
/// and never for the content itself.
class PreviewedMedia : public BasicMedia {
public:
    void setSize(double w, double h) override;

protected:
    PreviewedMedia(Key key, std::shared_ptr<VoItem> item, QString kind);

    void setupUI() override;

    /// Makes what will play the item's file. Runs first, and only for an item that has one.
    virtual void setupContent() = 0;
    /// Runs once the preview has loaded, possibly off the stage, or at once without a preview: after the
    /// background has gone, and before the border is drawn and success reported.
    virtual void showContent() = 0;

    bool hasPreview() const { return !item().preImage().isEmpty(); }
    Image* preview() { return &_preImage; }

    /// Not a child before the first setButton().
    Button* playButton() { return &_playButton; }
    /// Shows the button on top, in the look that the theme gives `styleName`.
    void setButton(const QString& styleName);

private:
    void completeLoading();
    void layOut();

    Image _preImage;
    Button _playButton;
};

} // namespace quillo
