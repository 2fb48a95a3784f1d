#pragma once

#include "Rezi.h"
#include "bookCase/BookCaseBox.h"
#include "collection/CollectionBox.h"
#include "flows/BookCaseFlow.h"
#include "flows/BookFlows.h"
#include "flows/PanelFlows.h"
#include "header/HeaderBar.h"
#include "main/NavigationButtons.h"
#include "main/ShellState.h"
#include "prompts/Prompter.h"
#include "topic/TopicPanel.h"

namespace quillo {

class KeyEvent;

/// The root of the user interface. It holds the screens, keeps them the size of the window, and hands the
/// arrow keys to the one in view. What leads from one screen to the next is in flows/, and starts when the
/// shell first reaches the stage.
class Quillo : public Node {
public:
    explicit Quillo(QQuickItem* parent = nullptr);

    ShellState currentState() const { return _currentState; }
    void setCurrentState(ShellState state);

    /// Replaces the book view with one of the book in BookDataModel, which is placed but not yet shown.
    Rezi& renewBookView();
    /// Null until the first book. Back on the bookcase it is the last book's, unloaded.
    Rezi* rezi() const { return _rezi.get(); }

    /// The layer that shows either the bookcase screen or the book view.
    Node& gpBook() { return _gpBook; }
    BookCaseBox& bookCasebox() { return _bookCasebox; }
    NavigationButtons& navigation() { return _navigation; }
    TopicPanel& topicPanel() { return _topicPanel; }
    HeaderBar& headerBar() { return _headerBar; }
    CollectionBox& collectionBox() { return _collectionBox; }
    Prompter& prompter() { return _prompter; }
    PanelFlows& panelFlows() { return _panelFlows; }

private:
    void onResize();
    void setReziPosition();
    void appKeyUpHandler(KeyEvent& event);
    void turnByKey(Qt::Key key);

    ShellState _currentState = ShellState::BookCase;

    // From the bottom to the top.
    Node _gpBook{this};
    TopicPanel _topicPanel{this};
    HeaderBar _headerBar{this};
    CollectionBox _collectionBox{this};

    // These come and go.
    BookCaseBox _bookCasebox;
    std::unique_ptr<Rezi> _rezi;
    NavigationButtons _navigation{_headerBar.num69() + _headerBar.num20()};
    Prompter _prompter{*this};

    BookCaseFlow _bookCaseFlow{*this};
    BookFlows _bookFlows{*this};
    PanelFlows _panelFlows{*this};
};

} // namespace quillo
