#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

/// What the header's two menus share: a view state, the UI size factor for their layouts, and buttons that
/// send a MenuEvent from the menu. A press on a menu goes no further.
class Menu : public quillo::LayoutHost {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(qreal deviceFactor READ deviceFactor CONSTANT)

public:
    const QString& currentState() const { return _currentState; }
    /// The state that the menu is already in changes nothing.
    void setCurrentState(const QString& state);

    static qreal deviceFactor();

signals:
    void currentStateChanged();

protected:
    Menu(QString initialState, QQuickItem* parent);

    void raiseCommand(EventType type);

private:
    QString _currentState;
};

} // namespace quillo
