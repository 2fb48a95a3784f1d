/*
 * Keeps one half image in each of two holders under the turning leaves, fetching it from the
 * spread's page and hiding a holder while a leaf covers it.
 */
#include "flips/BasePageBox.h"

#include "Page.h"
#include "SuperRezi.h"
#include "flips/FlipPage.h"

namespace quillo {

namespace {

// The perspective enlarges a rising leaf by more than the turn narrows it, up to nearly 15 degrees.
constexpr qreal coveringAngle = 14;

// A leaf may have taken the half since, so its parent is checked; if it is still here, nothing is
// detached.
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

void BasePageBox::hideUnder(qreal leafAngle)
{
    // With the 14 degree margin, the right half shows above 14 and the left below 166, so upright
    // shows both.
    _right.setVisible(leafAngle > FlipPage::onTheRight + coveringAngle);
    _left.setVisible(leafAngle < FlipPage::onTheLeft - coveringAngle);
}

void BasePageBox::showBoth()
{
    hideUnder(FlipPage::upright);
}

} // namespace quillo
