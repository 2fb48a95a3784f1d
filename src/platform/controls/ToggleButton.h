#pragma once

#include "controls/Button.h"

namespace quillo {

/// A button that flips its own selection on a click, before any other listener hears that click. While it is
/// selected, its skin's states end in "AndSelected".
class ToggleButton : public quillo::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)

public:
    explicit ToggleButton(QQuickItem* parent = nullptr);

    bool isSelected() const { return _selected; }
    void setSelected(bool selected);

signals:
    void selectedChanged();

protected:
    QString skinState() const override;

private:
    bool _selected = false;
};

} // namespace quillo
