#pragma once

#include "core/Clock.h"
#include "mediaObjects/BasicMedia.h"
#include "pictures/Image.h"

namespace quillo {

/// A picture with several states, between which it cross-fades: on command, and by itself if the item plays
/// automatically. It starts from the first state whenever its spread is shown.
class MediaStates : public BasicMedia {
public:
    MediaStates(Key key, std::shared_ptr<VoItem> item);

    /// The id "0" names the first state. An unknown one changes nothing.
    void goState(const QString& stateDBID) override;
    /// Goes on to the next state, and from the last to the first.
    void playNext();
    void unload() override;

    size_t currentIndex() const { return _current; }

protected:
    void setupUI() override;

private:
    void onPictureReported(bool loaded);
    void onPictureUnreadable();
    void finishLoading();
    void switchTo(size_t index);
    void showOnly(size_t index);
    void startPlaying();

    std::vector<std::unique_ptr<Image>> _pictures;
    size_t _current = 0;
    size_t _pending = 0;
    bool _anyFailed = false;
    Duration _fadeTime;
    TimerId _timer = 0;
};

} // namespace quillo
