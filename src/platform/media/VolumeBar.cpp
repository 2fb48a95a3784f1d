/*
 * Keeps a volume slider and its mute toggle in step: muting swaps the value for zero, and the
 * toggle's look follows from the value.
 */
#include "media/VolumeBar.h"

#include "controls/ToggleButton.h"

namespace quillo {

VolumeBar::VolumeBar(QQuickItem* parent)
    : Slider(parent)
{
    setValue(1);
    connect(this, &Slider::valueChanged, this, &VolumeBar::showMuted);
    addEventListener(this, CHANGE_END, this, &VolumeBar::noteAudibleValue);
}

void VolumeBar::toggleMute()
{
    // Noted before the value is zeroed. From 0.6, muting gives 0 and unmuting 0.6 again, since a
    // zero is not noted.
    noteAudibleValue();
    setValue(value() > 0 ? 0 : _audibleValue);
    dispatchEvent(this, Event(CHANGE));
}

void VolumeBar::skinAttached()
{
    Slider::skinAttached();
    addEventListener(part("muteButton"), PointerEvent::CLICK, this, &VolumeBar::toggleMute);
    showMuted();
}

void VolumeBar::noteAudibleValue()
{
    if (value() > 0)
        _audibleValue = value();
}

void VolumeBar::showMuted()
{
    if (auto* muteButton = part<ToggleButton>("muteButton"))
        muteButton->setSelected(value() == 0);
}

} // namespace quillo
