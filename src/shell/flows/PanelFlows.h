#pragma once

#include "main/ShellState.h"
#include "web/HtmlPanel.h"

namespace quillo {

class MediaDetailViewer;
class MediaObjectEvent;
class PageEvent;
class Quillo;

/// Opens and closes the panels: the topics, the sliding collections, the detail viewer and the web panel.
/// None of them closes another.
class PanelFlows : public QObject {
public:
    explicit PanelFlows(Quillo& shell);
    ~PanelFlows() override;

    /// The detail viewer while it is open, else null.
    MediaDetailViewer* openViewer() const;
    /// Whether the collections, the viewer or the web panel lie over the screen, or are sliding over it.
    bool coversScreen() const;
    HtmlPanel& htmlPanel() { return _htmlPanel; }

private:
    void showCover();
    void showIndex();
    void toggleTopics();
    void jumpFromTopics(PageEvent& event);

    void toggleCollections();
    void slideCollections(bool open);
    void keepCollectionsAside();

    MediaDetailViewer& showViewer();
    void viewBookItem(MediaObjectEvent& event);
    void viewCollectedItem(MediaObjectEvent& event);

    void showWebPage(const QString& address);
    void closeWebPage();
    void holdShelfIfCovered();

    Quillo& _shell;
    /// The state behind the topics.
    ShellState _tempState = ShellState::BookCase;
    /// Where the collections are, or are sliding to.
    bool _collectionsOpen = false;
    std::unique_ptr<MediaDetailViewer> _mediaDetailViewer;
    HtmlPanel _htmlPanel;
};

} // namespace quillo
