#pragma once

#include "core/Events.h"
#include "display/DisplayTree.h"

#include <QQuickItem>

#include <optional>

namespace quillo {

class Projection;

/// The viewpoint from which a node's descendants are seen when they have a depth or a turn.
struct Perspective {
    QPointF centre;
    qreal fieldOfView = 55; ///< In degrees, across `viewWidth`.
    qreal viewWidth = 500;
};

/// A node of the display tree. It hears of entering and leaving the stage, scales and rotates about its
/// origin, and can stand at a depth and a turn under an ancestor's perspective. It draws nothing itself.
///
/// Owning a node (a member, a unique_ptr or a QObject parent) and showing it (DisplayTree.h) are separate.
/// Deleting a node sends no events.
class Node : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal depth READ depth WRITE setDepth NOTIFY placementChanged)
    Q_PROPERTY(qreal rotationY READ rotationY WRITE setRotationY NOTIFY placementChanged)
    Q_PROPERTY(bool mouseEnabled READ mouseEnabled WRITE setMouseEnabled NOTIFY inputChanged)
    Q_PROPERTY(bool mouseChildren READ mouseChildren WRITE setMouseChildren NOTIFY inputChanged)
    Q_PROPERTY(bool catchesPointer READ catchesPointer WRITE setCatchesPointer NOTIFY inputChanged)
    Q_PROPERTY(
        bool doubleClickEnabled READ doubleClickEnabled WRITE setDoubleClickEnabled NOTIFY inputChanged)
    Q_PROPERTY(bool handCursor READ handCursor WRITE setHandCursor NOTIFY inputChanged)

public:
    // None of these bubbles. The first two reach a parent before its children, once the tree has changed.
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";
    static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";
    /// Once, right after the first arrival on the stage; reaches the children before their parent.
    static constexpr EventType CREATION_COMPLETE = "creationComplete";
    static constexpr EventType RESIZE = "resize";

    explicit Node(QQuickItem* parent = nullptr);

    bool isOnStage() const { return window() != nullptr; }

    /// Distance behind the parent's plane. It has no bearing on the stacking order.
    qreal depth() const { return _depth; }
    void setDepth(qreal depth);
    /// Turn in degrees about the vertical axis through the origin; a positive one lifts the right side
    /// towards the viewer. The node is drawn flat into its parent's plane.
    qreal rotationY() const { return _rotationY; }
    virtual void setRotationY(qreal degrees);

    const std::optional<Perspective>& perspective() const { return _perspective; }
    void setPerspective(const Perspective& perspective);

    /// Whether the node itself can be the target of pointer input.
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled);
    /// When false, what hits a child hits this node instead.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled);
    /// Switches both of the above: off, the pointer passes through the node and all that is in it.
    void setPointerInput(bool enabled);
    /// Whether the whole bounds catch the pointer. Otherwise only what is drawn does.
    bool catchesPointer() const { return _catchesPointer; }
    void setCatchesPointer(bool catches);
    /// Whether a quick second click on the node or in it arrives as a double click instead.
    bool doubleClickEnabled() const { return _doubleClickEnabled; }
    void setDoubleClickEnabled(bool enabled);
    bool handCursor() const { return _handCursor; }
    void setHandCursor(bool shown);

signals:
    void placementChanged();
    void inputChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    friend void announceStageChanges(QQuickItem* root);

    void setInputFlag(bool& flag, bool value);
    void updateProjection();

    qreal _depth = 0;
    qreal _rotationY = 0;
    std::optional<Perspective> _perspective;
    Projection* _projection = nullptr;
    bool _mouseEnabled = true;
    bool _mouseChildren = true;
    bool _catchesPointer = false;
    bool _doubleClickEnabled = false;
    bool _handCursor = false;
    bool _announcedOnStage = false;
    bool _created = false;
};

} // namespace quillo
