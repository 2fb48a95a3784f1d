/*
 * Keeps a selection flag that a click flips and that the skin's state reflects.
 */
#include "controls/ToggleButton.h"

namespace quillo {

ToggleButton::ToggleButton(QQuickItem* parent)
    : Button(parent)
{
    addEventListener(this, PointerEvent::CLICK, this, [this] { setSelected(!_selected); });
}

void ToggleButton::setSelected(bool selected)
{
    if (std::exchange(_selected, selected) == selected)
        return;
    // Must follow the change of _selected, which skinState() reads.
    updateSkinState();
    emit selectedChanged();
}

QString ToggleButton::skinState() const
{
    return _selected ? Button::skinState() + "AndSelected" : Button::skinState();
}

} // namespace quillo
