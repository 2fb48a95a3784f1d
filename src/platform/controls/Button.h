#pragma once

#include "controls/SkinHost.h"
#include "input/InputEvents.h"

namespace quillo {

/// A push button: its whole bounds take the pointer as one, under the hand cursor. Listen on it for
/// PointerEvent::CLICK. Its skin's states are "up", "over", "down" and "disabled".
class Button : public quillo::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName WRITE setAccessibleName NOTIFY labelChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY statusChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY statusChanged)

public:
    explicit Button(QQuickItem* parent = nullptr);

    const QString& label() const { return _label; }
    void setLabel(const QString& label);
    /// What a screen reader calls the button: the label, unless a button with only an icon is given a name.
    QString accessibleName() const { return _accessibleName.isEmpty() ? _label : _accessibleName; }
    void setAccessibleName(const QString& name);

    bool isHovered() const { return _hovered; }
    bool isPressed() const { return _pressed; }

signals:
    void labelChanged();
    void statusChanged();

protected:
    QString skinState() const override;
    void skinAttached() override;

private:
    void setStatus(bool hovered, bool pressed);
    void describeToScreenReaders();

    QString _label;
    QString _accessibleName;
    bool _hovered = false;
    bool _pressed = false;
};

} // namespace quillo
