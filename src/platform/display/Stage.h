#pragma once

#include "display/Node.h"

#include <QQuickWindow>

#include <memory>

namespace quillo {

class StageWindow;

/// The root of the display tree, as large as the application's one window. All input bubbles up to it (see
/// InputEvents.h), and it sends RESIZE when the window changes size.
class Stage : public Node {
public:
    /// Makes the window on first use, but does not show it.
    static Stage& instance();
    ~Stage() override;

    /// Shows `item` above everything else. Nothing beneath a modal pop-up gets pointer input, while listeners
    /// on the stage itself still hear all of it.
    void addPopUp(QQuickItem* item, bool modal = true);
    void removePopUp(QQuickItem* item);

    /// The item that pointer input at `position` is meant for; the stage itself if there is none.
    QQuickItem* itemAt(const QPointF& position);
    /// Where the pointer was last seen.
    QPointF pointerPosition() const;

    /// Makes `item` follow the pointer, at its present offset from it, until stopDrag().
    void startDrag(QQuickItem* item);
    /// Ends the drag, if it is this item's.
    void stopDrag(const QQuickItem* item);
    /// Keeps the press in progress from ending in a click or a swipe, because it has become something else.
    void cancelClick();

    /// What the window shows once every visible picture is at its full sharpness.
    QImage grab();

private:
    Stage();

    std::unique_ptr<StageWindow> _window;
    QList<QPointer<QQuickItem>> _modalPopUps;
};

/// The stage, as the sender to listen on.
inline Stage* stage()
{
    return &Stage::instance();
}

} // namespace quillo
