#include "controls/Scroller.h"

#include "controls/Qml.h"

namespace quillo {

void Scroller::setViewport(QQuickItem* viewport)
{
    _viewport = viewport;
    viewport->setParentItem(this);
    viewport->setClip(true);
    fillParent(viewport, this);
    emit viewportChanged();
}

void Scroller::skinAttached()
{
    // The indicators lie over the content, but must not take its input.
    skin()->setZ(1);
    skin()->setEnabled(false);
}

} // namespace quillo
