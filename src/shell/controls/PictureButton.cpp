/*
 * Builds a button that takes the pointer as one whole and is drawn by a layout.
 */
#include "controls/PictureButton.h"

namespace quillo {

PictureButton::PictureButton(QString picture, QString accessibleName, qreal width, qreal height)
    : _picture(std::move(picture))
    , _accessibleName(std::move(accessibleName))
{
    setMouseChildren(false);
    setCatchesPointer(true);
    setHandCursor(true);
    // The picture and name are constant properties, so they are set before this.
    loadLayout("Quillo/Shell/controls/PictureButtonLayout");

    if (width > 0)
        setWidth(width);
    if (height > 0)
        setHeight(height);
}

} // namespace quillo
