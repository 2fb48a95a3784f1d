/*
 * Turns a two-sided leaf about the spine by switching between two faces as its angle passes
 * upright. setPage() fetches the half images and then sets the angle, and it is the angle change
 * that attaches the image of the upper face. Each change is also announced to listeners.
 */
#include "flips/FlipPage.h"

#include "Page.h"
#include "SuperRezi.h"
#include "events/FlipPageChangeEvent.h"
#include "events/FlipPageEvent.h"
#include "utils/ComUtils.h"

namespace quillo {

namespace {

constexpr quint32 shadowColor = 0x000000;
constexpr qreal deepestShadow = 0.3;

} // namespace

FlipPage::FlipPage()
{
    setPointerInput(false);
    // Mirrored, so that it reads the right way round once the leaf lies on the left.
    _back.holder.setRotationY(onTheLeft);
    const auto book = BookDataModel::getInstance().dataBook();
    setBookSize(QSizeF(book->bookWidth(), book->bookHeight()));
}

void FlipPage::setBookSize(const QSizeF& size)
{
    const QSizeF half(size.width() / 2, size.height());
    setX(half.width());
    _back.holder.setX(half.width());
    for (Face* face : {&_front, &_back})
        ComUtils::drawRect(&face->shadow, half.width(), half.height(), shadowColor, deepestShadow);
}

// Snapshots must exist before the halves are taken. The old images are let go and the new ones
// stored before setRotationY(), because that call puts the image of the upper face into its
// holder.
void FlipPage::setPage(int indexL, int indexR, Page& spreadL, Page& spreadR, qreal angle)
{
    for (Page* spread : {&spreadL, &spreadR}) {
        if (!spread->snapshotFinish())
            spread->saveSanpshot();
    }
    _pageIndexL = indexL;
    _pageIndexR = indexR;
    _front.clear();
    _back.clear();
    _front.image = spreadL.snapImageR();
    _back.image = spreadR.snapImageL();
    setRotationY(angle);
    _direction = angle < upright ? SuperRezi::FLIP_R2L : SuperRezi::FLIP_L2R;
    dispatchEvent(this, FlipPageEvent(FlipPageEvent::FLIP_PAGE_LOAD_COMPLETE));
}

void FlipPage::clear()
{
    _front.clear();
    _back.clear();
    _pageIndexL = _pageIndexR = -1;
    _topLayer = false;
    _direction = SuperRezi::FLIP_NONE;
}

void FlipPage::setRotationY(qreal degrees)
{
    Node::setRotationY(degrees);
    dispatchEvent(this, FlipPageChangeEvent(FlipPageChangeEvent::CHANGE_ROTATION_Y, degrees));
    // The shade grows from 0 when flat towards 1 at the spine: 45 gives the front 45 / 90 = 0.5,
    // and 135 gives the back (180 - 135) / 90 = 0.5. At exactly 90 the front is up, unshaded.
    _front.show(degrees <= upright, degrees < upright ? degrees / upright : 0);
    _back.show(degrees > upright, degrees > upright ? (onTheLeft - degrees) / upright : 0);
}

FlipPage::Face::Face(FlipPage* leaf)
    : holder(leaf)
    , shadow(leaf)
{
    shadow.setOpacity(0);
}

void FlipPage::Face::show(bool up, qreal shade)
{
    holder.setVisible(up);
    shadow.setOpacity(shade);
    if (up && image && image->parentItem() != &holder)
        addChild(&holder, image);
}

void FlipPage::Face::clear()
{
    removeChild(&holder, image);
    image = nullptr;
}

} // namespace quillo
