#pragma once

#include "media/Sound.h"
#include "mediaObjects/BasicMedia.h"

namespace quillo {

class MediaObjectEvent;
class Page;

/// The media objects and the background sound of a spread. Texts are made when the book opens, because the
/// half images show them; every other kind at the first landing. An object shows once it has loaded, and is
/// dropped if it fails, even later. Their links are sent on from the spread.
class PageContent : public QObject {
public:
    /// No text is loading any more.
    static constexpr EventType TEXTS_DONE = "textsDone";
    /// An object of the first landing has loaded or failed. Sent a frame later, when all of them exist.
    static constexpr EventType OBJECT_DONE = "objectDone";

    explicit PageContent(Page& page);

    void loadTexts();
    void land();
    /// The spread has left the stage. Its sound starts again when it returns.
    void unload();
    void cancelLoading();

    bool isLoading() const { return !_waiting.empty(); }
    /// Plays from the beginning, if the spread is on the stage.
    void restartSound();

private:
    void start(std::unique_ptr<BasicMedia> owned);
    void onLoaded(MediaObjectEvent& event);
    void onFailed(MediaObjectEvent& event);
    void stopWaitingFor(BasicMedia* object);
    void announceProgress();
    void relayLinksOf(BasicMedia* object);
    void switchState(MediaObjectEvent& event);

    enum class Progress { MakingTexts, AwaitingTexts, Built, Landed };

    Page& _page;
    Progress _progress = Progress::MakingTexts;
    // Their QObject parent is this.
    std::vector<BasicMedia*> _waiting;
    std::vector<BasicMedia*> _loaded;
    std::optional<Sound> _sound;
};

} // namespace quillo
