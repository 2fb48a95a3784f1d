/*
 * Ties the root node to its window. The stage takes the window's size, sits in its content item
 * and passes drags on to its pointer. Pop-ups are ordinary children raised by their z, and the
 * list of modal ones decides where itemAt() begins its search.
 */
#include "display/Stage.h"

#include "core/ProcessWide.h"
#include "display/StageWindow.h"
#include "input/HitTest.h"
#include "pictures/Presenter.h"

namespace quillo {

namespace {

constexpr qreal popUpLevel = 1000;

} // namespace

Stage& Stage::instance()
{
    return processWide<Stage>([] { return new Stage; });
}

Stage::Stage()
    : _window(std::make_unique<StageWindow>())
{
    const auto fitWindow = [this] { setSize(_window->size()); };
    connect(_window.get(), &StageWindow::resized, this, fitWindow);
    fitWindow();
    addChild(_window->contentItem(), this);
}

Stage::~Stage()
{
    // _window is destroyed before the base class, so the stage leaves its content item while both
    // still exist.
    setParentItem(nullptr);
}

void Stage::addPopUp(QQuickItem* item, bool modal)
{
    // A modal pop-up shown again moves to the end of the list, which itemAt() takes as the top
    // one.
    _modalPopUps.removeAll(item);
    if (modal)
        _modalPopUps.append(item);
    item->setZ(popUpLevel);
    addChild(this, item);
}

void Stage::removePopUp(QQuickItem* item)
{
    _modalPopUps.removeAll(item);
    item->setZ(0);
    removeChild(this, item);
}

QQuickItem* Stage::itemAt(const QPointF& position)
{
    _modalPopUps.removeAll(nullptr);
    QQuickItem* root = _modalPopUps.isEmpty() ? this : _modalPopUps.last().data();
    QQuickItem* hit = hitTest(root, position);
    return hit ? hit : root;
}

QPointF Stage::pointerPosition() const
{
    return _window->pointer().position();
}

void Stage::startDrag(QQuickItem* item)
{
    _window->pointer().startDrag(item);
}

void Stage::stopDrag(const QQuickItem* item)
{
    _window->pointer().stopDrag(item);
}

void Stage::cancelClick()
{
    _window->pointer().cancelClick();
}

QImage Stage::grab()
{
    // The first pass settles the layouts, and so the sizes that the pictures are wanted at.
    _window->grabWindow();
    Presenter::instance().present(Presenter::Wait::UntilSharp);
    return _window->grabWindow();
}

} // namespace quillo
