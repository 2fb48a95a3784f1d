#pragma once

#include "controls/SkinHost.h"

namespace quillo {

/// Holds a Flickable (a list, a grid) at its own size, clipped, under a skin that draws the scroll
/// indicators.
class Scroller : public quillo::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* viewport READ viewport WRITE setViewport NOTIFY viewportChanged)

public:
    using SkinHost::SkinHost;

    QQuickItem* viewport() const { return _viewport; }
    /// Set once.
    void setViewport(QQuickItem* viewport);

signals:
    void viewportChanged();

protected:
    void skinAttached() override;

private:
    QPointer<QQuickItem> _viewport;
};

} // namespace quillo
