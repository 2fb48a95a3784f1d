#pragma once

#include "mediaObjects/PreviewedMedia.h"
#include "web/AnimationHolder.h"

namespace quillo {

/// The base of the two kinds that show a packaged animation, stretched to the frame. With a preview it waits
/// for a tap on its start button; without one it starts whenever it is shown. Every start reads the file
/// anew, and a file that cannot be read or played is not reported.
class AnimationMedia : public PreviewedMedia {
public:
    /// Unloads the animation with everything that it runs.
    void stop() override;
    void unload() override;
    void setSize(double w, double h) override;

protected:
    AnimationMedia(Key key, std::shared_ptr<VoItem> item);

    void setupContent() override;
    void showContent() override;

    /// The answer to a tap on the start button.
    virtual void start() { loadSWF(); }

private:
    void showStart();
    void loadSWF();
    void loadSwfApplication();

    AnimationHolder _holder;
    std::unique_ptr<QObject> _read; ///< Owns the read in progress, which is dropped with it.
};

} // namespace quillo
