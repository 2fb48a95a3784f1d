#include "main/Quillo.h"

#include "core/LifeCycle.h"
#include "display/DisplayTree.h"
#include "display/Stage.h"
#include "events/MenuEvent.h"
#include "input/InputEvents.h"
#include "models/BookDataModel.h"
#include "models/CollectionDataModel.h"
#include "settings/Settings.h"
#include "utils/Memory.h"
#include "viewer/MediaDetailViewer.h"

namespace quillo {

namespace {

// The room for the navigation buttons on either side of the book.
constexpr qreal bookMargin = 50;

} // namespace

Quillo::Quillo(QQuickItem* parent)
    : Node(parent)
{
    _topicPanel.setVisible(false);

    addEventListener(this, RESIZE, this, &Quillo::onResize);
    addEventListener(this, CREATION_COMPLETE, &_bookCaseFlow, &BookCaseFlow::start);
    addEventListener(stage(), KeyEvent::KEY_UP, this, &Quillo::appKeyUpHandler);
    // The book turns on every swipe that reaches the stage, and the header lies over the topics too.
    addEventListener(this, SwipeEvent::SWIPE, this, [this](Event& swipe) {
        if (_currentState == ShellState::Topic)
            swipe.stopPropagation();
    });
    addEventListener(&_headerBar, MenuEvent::EXIT_APP_CLICK, this, [] { LifeCycle::instance().exit(); });
    addEventListener(&LifeCycle::instance(), LifeCycle::EXITING, this,
                     [] { CollectionDataModel::getInstance().saveData(); });
}

void Quillo::setCurrentState(ShellState state)
{
    if (std::exchange(_currentState, state) == state)
        return;
    _gpBook.setVisible(state != ShellState::Topic);
    _topicPanel.setVisible(state == ShellState::Topic);
    if (state == ShellState::Book)
        addChildAt(this, &_navigation, childIndex(this, &_gpBook) + 1);
    else
        removeChild(this, &_navigation);
}

Rezi& Quillo::renewBookView()
{
    // The former book goes first, so that two are never in memory at once.
    if (_rezi) {
        _rezi->unload();
        removeFromParent(_rezi.get());
        _rezi.reset();
    }
    Memory::gc();

    _rezi = std::make_unique<Rezi>(BookDataModel::getInstance());
    _navigation.setBookView(_rezi.get());
    setReziPosition();
    return *_rezi;
}

void Quillo::onResize()
{
    _prompter.msgPanel().setSize(width(), height());
    _bookCasebox.setSize(width(), height());
    _headerBar.setWidth(width());
    for (Node* layer : std::initializer_list<Node*>{&_gpBook, &_navigation, &_topicPanel, &_collectionBox})
        layer->setSize(size());
    setReziPosition();
}

void Quillo::setReziPosition()
{
    if (!_rezi)
        return;
    // The view's own size, as the model may by now hold a book that failed to open.
    const QSizeF book(_rezi->bookWidth(), _rezi->bookHeight());
    Settings& settings = Settings::getInstance();
    settings.setBookScale(std::min((width() - 2 * bookMargin) / book.width(), height() / book.height()));

    const QSizeF shown = book * settings.bookScale();
    _rezi->resetSize(settings.bookScale(), (width() - shown.width()) / 2);
    _navigation.setBookRect({_rezi->position(), shown});
}

void Quillo::appKeyUpHandler(KeyEvent& event)
{
    const bool left = event.key == Qt::Key_Left;
    const bool right = event.key == Qt::Key_Right;
    MediaDetailViewer* viewer = _panelFlows.openViewer();
    // The keys that scroll a web page, say, must not also turn the book behind it. The bookcase screen
    // listens for itself.
    const bool covered = _panelFlows.coversScreen();

    if (_currentState == ShellState::Book && viewer) {
        if (left)
            viewer->prevMedia();
        else if (right)
            viewer->nextMedia();
    } else if (_currentState == ShellState::Book && !covered) {
        turnByKey(event.key);
    } else if (_currentState == ShellState::Topic && !covered) {
        if (left)
            _topicPanel.moveLeft();
        else if (right)
            _topicPanel.moveRight();
    }
}

void Quillo::turnByKey(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Left:
        return _rezi->prevPage();
    case Qt::Key_Right:
        return _rezi->nextPage();
    case Qt::Key_Up:
        return _rezi->prevTopic();
    case Qt::Key_Down:
        return _rezi->nextTopic();
    default:
        return;
    }
}

} // namespace quillo
