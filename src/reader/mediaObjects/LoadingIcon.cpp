/*
 * Places the picture at minus its own centre, so one of 40 by 40 goes to (-20, -20).
 */
#include "mediaObjects/LoadingIcon.h"

namespace quillo {

LoadingIcon::LoadingIcon(QQuickItem* parent)
    : Node(parent)
{
    _picture.setPosition(-_picture.boundingRect().center());
}

} // namespace quillo
