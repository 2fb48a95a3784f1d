#pragma once

#include "display/Node.h"

namespace quillo {

/// For as long as it lives, has an item fill the window, above everything else, and the window the screen.
/// The item never leaves the stage on its way there or back, so what it plays goes on.
class FullScreen : public QObject {
public:
    /// Asks the owner to end it: Escape was pressed, the window manager has taken the window off the full
    /// screen, or the place that the item came from has left the stage.
    static constexpr EventType DISMISS = "dismiss";

    /// The item is on the stage, and outlives this object.
    explicit FullScreen(QQuickItem* item);
    ~FullScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismiss();

    QQuickItem* _item;
    QPointer<QWindow> _window;
    Qt::WindowStates _windowStates;
    /// The window manager has shown the window on the full screen.
    bool _hasFilledScreen;
    /// Keeps the item's geometry and its place among its siblings.
    Node _placeholder;
    Node _popUp;
};

} // namespace quillo
