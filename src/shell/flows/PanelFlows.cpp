/*
 * Turns the header's commands and the clicks on media objects into panels that open and close. The
 * topics are a state of the shell, the viewer and the web panel are children added to it and
 * removed again, and the collections stay in place and slide by their x. _collectionsOpen and the
 * web panel's presence on the stage decide whether the shelf may react, so a change to either has
 * to be followed by holdShelfIfCovered().
 */
#include "flows/PanelFlows.h"

#include "core/Tween.h"
#include "display/DisplayTree.h"
#include "events/MediaObjectEvent.h"
#include "events/MenuEvent.h"
#include "events/PageEvent.h"
#include "events/PanelEvent.h"
#include "main/Quillo.h"
#include "mediaObjects/BasicMedia.h"
#include "services/UrlMonitor.h"
#include "settings/Settings.h"
#include "viewer/MediaDetailViewer.h"

namespace quillo {

namespace {

constexpr Duration collectionsSlideTime = 1s;

} // namespace

PanelFlows::PanelFlows(Quillo& shell)
    : _shell(shell)
{
    HeaderBar* header = &shell.headerBar();
    addEventListener(header, MenuEvent::COVER_CLICK, this, &PanelFlows::showCover);
    addEventListener(header, MenuEvent::INDEX_CLICK, this, &PanelFlows::showIndex);
    addEventListener(header, MenuEvent::TOPIC_CLICK, this, &PanelFlows::toggleTopics);
    addEventListener(header, MenuEvent::OPEN_COLLECTION_CLICK, this, &PanelFlows::toggleCollections);
    // The address is read at the click, not when the listener is added, so a later change of the
    // setting counts.
    addEventListener(header, MenuEvent::INFO_CLICK, this,
                     [this] { showWebPage(Settings::getInstance().infoUrl()); });

    addEventListener(&shell.topicPanel(), PageEvent::JUMP_TO_PAGE, this, &PanelFlows::jumpFromTopics);

    CollectionBox* collections = &shell.collectionBox();
    addEventListener(collections, MenuEvent::CLOSE_COLLECTION_CLICK, this,
                     [this] { slideCollections(false); });
    addEventListener(collections, MediaObjectEvent::MEDIA_DOUBLE_CLICK, this, &PanelFlows::viewCollectedItem);
    addEventListener(&shell, Node::RESIZE, this, &PanelFlows::keepCollectionsAside);

    // These rise from the media objects of whichever book view is in the layer.
    addEventListener(&shell.gpBook(), MediaObjectEvent::MEDIA_DOUBLE_CLICK, this, &PanelFlows::viewBookItem);
    addEventListener(&shell.gpBook(), MediaObjectEvent::MEDIA_CLICK, this,
                     [this](MediaObjectEvent& event) { showWebPage(event.mediaObject->dataItem()->url()); });

    addEventListener(&_htmlPanel, PanelEvent::CLOSE, this, &PanelFlows::closeWebPage);
}

PanelFlows::~PanelFlows() = default;

MediaDetailViewer* PanelFlows::openViewer() const
{
    // A closed viewer is kept for the next time, so its existence says nothing; its parent tells
    // whether it is open.
    return _mediaDetailViewer && _mediaDetailViewer->parentItem() ? _mediaDetailViewer.get() : nullptr;
}

bool PanelFlows::coversScreen() const
{
    // The flag turns when a slide starts, so the collections count as covering from the start of
    // the opening slide and no longer count once the closing one begins.
    return _collectionsOpen || openViewer() || _htmlPanel.isOnStage();
}

void PanelFlows::showCover()
{
    _shell.setCurrentState(ShellState::Book);
    // This needs a book view. The command comes from the main menu, which the header holds only in
    // its book state.
    _shell.rezi()->jumpToPage(0);
}

void PanelFlows::showIndex()
{
    _shell.setCurrentState(ShellState::Book);
    _shell.rezi()->jumpToPageDBID(BookDataModel::getInstance().dataBook()->indexPageDBID());
}

void PanelFlows::toggleTopics()
{
    // A second click goes back: from Book the first stores Book and shows Topic, the second finds
    // Topic and returns to Book. The state must be stored before it is changed.
    if (_shell.currentState() == ShellState::Topic)
        return _shell.setCurrentState(_tempState);
    _tempState = _shell.currentState();
    _shell.setCurrentState(ShellState::Topic);
}

void PanelFlows::jumpFromTopics(PageEvent& event)
{
    _shell.setCurrentState(ShellState::Book);
    // The jump leaves the topics without a click on the main menu, so the menu has to be reset
    // from here.
    _shell.headerBar().resetMainMenu();
    _shell.rezi()->jumpToPageDBID(event.targetPageDBID);
}

void PanelFlows::toggleCollections()
{
    // At rest x is 0 when open and the shell's width when closed. With a width of 1000, an x of
    // 300 means a slide is under way and the click is ignored, 1000 opens and 0 closes.
    const qreal x = _shell.collectionBox().x();
    const bool sliding = x > 0 && x < _shell.width();
    if (!sliding)
        slideCollections(x != 0);
}

void PanelFlows::slideCollections(bool open)
{
    // Set before holdShelfIfCovered(), which reads it.
    _collectionsOpen = open;
    holdShelfIfCovered();
    tween(this, &_shell.collectionBox(), collectionsSlideTime, {{"x", open ? 0 : _shell.width()}});
}

void PanelFlows::keepCollectionsAside()
{
    // Open collections rest at 0, or are sliding there, whatever the width is.
    if (_collectionsOpen)
        return;
    // A closing slide still aims at the old width. After growing from 800 to 1200, collections
    // left at 800 would show in the last 400.
    killTweensOf(&_shell.collectionBox());
    _shell.collectionBox().setX(_shell.width());
}

MediaDetailViewer& PanelFlows::showViewer()
{
    // The viewer is made at first use and then kept, so its CLOSE listener is added once.
    if (!_mediaDetailViewer) {
        _mediaDetailViewer = std::make_unique<MediaDetailViewer>();
        addEventListener(_mediaDetailViewer.get(), PanelEvent::CLOSE, this,
                         [this] { removeChild(&_shell, _mediaDetailViewer.get()); });
    }
    // The reset comes before the callers put in their data, which they do through the returned
    // reference.
    _mediaDetailViewer->reset();
    addChild(&_shell, _mediaDetailViewer.get());
    return *_mediaDetailViewer;
}

void PanelFlows::viewBookItem(MediaObjectEvent& event)
{
    showViewer().setData(event.mediaObject->dataItem());
}

void PanelFlows::viewCollectedItem(MediaObjectEvent& event)
{
    MediaDetailViewer& viewer = showViewer();
    viewer.setItems(_shell.collectionBox().items());
    // The event must carry a collection item, as std::get throws on another type.
    viewer.setDataCollection(std::get<std::shared_ptr<VoCollectionItem>>(event.objData));
}

void PanelFlows::showWebPage(const QString& address)
{
    if (!UrlMonitor::getInstance().available())
        return _shell.prompter().openMsgPanel(prompts::webUnreachable());
    _htmlPanel.setLocation(address);
    addChild(&_shell, &_htmlPanel);
    // This must follow addChild(), because it asks whether the panel is on the stage.
    holdShelfIfCovered();
}

void PanelFlows::closeWebPage()
{
    _htmlPanel.setLocation({});
    removeChild(&_shell, &_htmlPanel);
    holdShelfIfCovered();
}

// The shelf hears the keys and the wheel on the whole stage, where they also scroll a list or a web page.
void PanelFlows::holdShelfIfCovered()
{
    // There may be no cover flow to hold. The detail viewer does not count here, though it does in
    // coversScreen().
    if (CoverFlow* shelf = _shell.bookCasebox().bookCoverFlow())
        shelf->setEnabled(!_collectionsOpen && !_htmlPanel.isOnStage());
}

} // namespace quillo
