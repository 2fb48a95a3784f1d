/*
 * Builds one toggle button per label from the skin's components and keeps their selected states in
 * line with a single index. Clicks set that index and then send CHANGE; setting it from code only
 * emits the property's signal.
 */
#include "controls/ButtonBar.h"

#include "controls/Qml.h"

namespace quillo {

void ButtonBar::setLabels(const QStringList& labels)
{
    _labels = labels;
    // Without a skin the labels just wait for skinAttached(), which makes the buttons.
    if (skin()) {
        skinDetaching();
        skinAttached();
    }
    emit labelsChanged();
}

void ButtonBar::setSelectedIndex(int index)
{
    const bool changes = std::exchange(_selectedIndex, index) != index;
    for (int i = 0; i < int(_buttons.size()); ++i)
        buttonAt(i)->setSelected(i == index);
    if (changes)
        emit selectedIndexChanged();
}

ToggleButton* ButtonBar::buttonAt(int index) const
{
    return qobject_cast<ToggleButton*>(_buttons.at(size_t(index)).get());
}

void ButtonBar::skinAttached()
{
    for (int i = 0; i < _labels.size(); ++i) {
        // Three labels give first, middle and last; a single one counts as first.
        const char* name = i == 0 ? "firstButton" : i == _labels.size() - 1 ? "lastButton" : "middleButton";
        auto* factory = skin()->property(name).value<QQmlComponent*>();
        _buttons.push_back(createQmlItem(*factory, part("dataGroup"), {{"label", _labels.at(i)}}));
        addEventListener(buttonAt(i), PointerEvent::CLICK, this, [this, i] {
            setSelectedIndex(buttonAt(i)->isSelected() ? i : -1);
            dispatchEvent(this, Event(CHANGE));
        });
    }
    // Fresh buttons take over the stored selection, with no signal as the index stays the same.
    setSelectedIndex(_selectedIndex);
}

void ButtonBar::skinDetaching()
{
    _buttons.clear();
}

} // namespace quillo
