/*
 * Turns pointer events into a hovered and a pressed flag, from which the skin's state follows.
 * Each event handler goes through setStatus(), which stores both flags before it updates the skin
 * and signals. The label and the optional accessible name share one change signal, which also
 * renews what screen readers are told.
 */
#include "controls/Button.h"

#include "controls/Qml.h"

#include <QAccessible>
#include <QQmlProperty>

namespace quillo {

namespace {

// A skin's own context will not do: one that only fills in a family need not import Qt Quick.
QQmlContext* quickImports()
{
    static QQmlContext* const context = [] {
        QQmlComponent component(&sharedQmlEngine());
        component.setData("import QtQuick; QtObject {}", {});
        QObject* holder = component.create();
        // The engine owns the holder from here on, which keeps the cached context valid after this
        // component is gone.
        holder->setParent(&sharedQmlEngine());
        return qmlContext(holder);
    }();
    return context;
}

} // namespace

Button::Button(QQuickItem* parent)
    : SkinHost(parent)
{
    setMouseChildren(false);
    setCatchesPointer(true);
    setHandCursor(true);

    addEventListener(this, PointerEvent::ROLL_OVER, this, [this] { setStatus(true, _pressed); });
    addEventListener(this, PointerEvent::ROLL_OUT, this, [this] { setStatus(false, _pressed); });
    addEventListener(this, PointerEvent::PRESS, this, [this] { setStatus(true, true); });
    addEventListener(this, PointerEvent::RELEASE, this, [this] { setStatus(true, false); });
    addEventListener(this, PointerEvent::RELEASE_OUTSIDE, this, [this] { setStatus(false, false); });
    // A button removed while under the pointer must not come back looking hovered or pressed.
    addEventListener(this, REMOVED_FROM_STAGE, this, [this] { setStatus(false, false); });
    connect(this, &Button::labelChanged, this, &Button::describeToScreenReaders);
}

void Button::setLabel(const QString& label)
{
    // exchange() stores the new label and returns the old one, so setting the same label again
    // signals nothing.
    if (std::exchange(_label, label) != label)
        emit labelChanged();
}

void Button::setAccessibleName(const QString& name)
{
    if (std::exchange(_accessibleName, name) != name)
        emit labelChanged();
}

// Disabled wins over both flags. A button held down with the pointer dragged off it shows "up",
// and "down" again when the pointer returns, because ROLL_OUT and ROLL_OVER keep _pressed.
QString Button::skinState() const
{
    if (!isEnabled())
        return "disabled";
    if (_hovered)
        return _pressed ? "down" : "over";
    return "up";
}

void Button::skinAttached()
{
    // Gives the role and name to a button whose label never changes as well.
    describeToScreenReaders();
}

void Button::setStatus(bool hovered, bool pressed)
{
    _hovered = hovered;
    _pressed = pressed;
    updateSkinState();
    emit statusChanged();
}

void Button::describeToScreenReaders()
{
    // Qt Quick offers this only as an attached property, which is looked up among the imports of a QML file.
    QQmlContext* imports = quickImports();
    QQmlProperty::write(this, "Accessible.role", QAccessible::Button, imports);
    QQmlProperty::write(this, "Accessible.name", accessibleName(), imports);
}

} // namespace quillo
