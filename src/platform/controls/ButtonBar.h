#pragma once

#include "controls/ToggleButton.h"

#include <vector>

namespace quillo {

/// A row of toggle buttons of which at most one is selected. The skin makes them with its Components
/// `firstButton`, `middleButton` and `lastButton`, and lays them out in its item `dataGroup`.
class ButtonBar : public quillo::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList labels READ labels WRITE setLabels NOTIFY labelsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    /// A click has changed the selection. One on the selected button leaves none selected.
    static constexpr EventType CHANGE = "change";

    using SkinHost::SkinHost;

    const QStringList& labels() const { return _labels; }
    void setLabels(const QStringList& labels);
    /// -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    ToggleButton* buttonAt(int index) const;

signals:
    void labelsChanged();
    void selectedIndexChanged();

protected:
    void skinAttached() override;
    void skinDetaching() override;

private:
    QStringList _labels;
    int _selectedIndex = -1;
    std::vector<std::unique_ptr<QQuickItem>> _buttons;
};

} // namespace quillo
