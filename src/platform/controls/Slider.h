#pragma once

#include "controls/SkinHost.h"
#include "input/InputEvents.h"

namespace quillo {

/// A value from 0 to 1, chosen by pressing or dragging along the skin's `track`. The skin keeps its `thumb`
/// within the track's ends, at the value.
class Slider : public quillo::SkinHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)

public:
    // What the user does. setValue() sends none of them.
    static constexpr EventType CHANGE_START = "changeStart";
    static constexpr EventType CHANGE = "change";
    static constexpr EventType CHANGE_END = "changeEnd";

    explicit Slider(QQuickItem* parent = nullptr);

    qreal value() const { return _value; }
    void setValue(qreal value);
    bool isDragging() const { return _isDragging; }

signals:
    void valueChanged();

protected:
    void skinAttached() override;

private:
    void beginDrag(PointerEvent& event);
    void dragTo(PointerEvent& event);
    void endDrag();

    qreal _value = 0;
    bool _isDragging = false;
    /// From the middle of the thumb to where it was grasped, so that grasping it does not move it.
    qreal _grip = 0;
};

} // namespace quillo
