#pragma once

#include "core/Clock.h"
#include "mediaObjects/LoadingIcon.h"

namespace quillo {

/// The loading indicator. It has no size: its icon turns about the origin, for as long as it is on the stage
/// and visible, and later goes on from the angle it had reached.
class LoadingCir : public quillo::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LoadingCir(QQuickItem* parent = nullptr);

    /// In degrees, clockwise, from 0 to 330.
    int angle() const { return qRound(_icon.rotation()); }

private:
    void updateTurning();

    LoadingIcon _icon{this};
    TimerId _turning = 0;
};

} // namespace quillo
