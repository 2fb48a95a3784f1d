#include "flips/BasePageBox.h"

#include "Page.h"
#include "SuperRezi.h"

namespace quillo {

namespace {

void hold(Node* holder, Picture* half)
{
    if (half->parentItem() == holder)
        return;
    removeChildren(holder);
    addChild(holder, half);
}

} // namespace

BasePageBox::BasePageBox(const SuperRezi& rezi, QQuickItem* parent)
    : Node(parent)
    , _rezi(rezi)
{
    setPointerInput(false);
    _right.setX(rezi.bookWidth() / 2);
}

void BasePageBox::showPageL(int index)
{
    if (Page* page = _rezi.pageAt(index))
        hold(&_left, page->snapImageL());
}

void BasePageBox::showPageR(int index)
{
    if (Page* page = _rezi.pageAt(index))
        hold(&_right, page->snapImageR());
}

void BasePageBox::reset()
{
    removeChildren(&_left);
    removeChildren(&_right);
}

} // namespace quillo
