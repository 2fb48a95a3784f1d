#pragma once

#include "controls/Slider.h"

namespace quillo {

/// A volume slider, full at first, with the skin's toggle `muteButton`. Muting moves the thumb to zero, and
/// unmuting brings it back; both send CHANGE.
class VolumeBar : public quillo::Slider {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VolumeBar(QQuickItem* parent = nullptr);

    void toggleMute();

protected:
    void skinAttached() override;

private:
    void noteAudibleValue();
    void showMuted();

    qreal _audibleValue = 1;
};

} // namespace quillo
