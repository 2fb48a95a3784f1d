#pragma once

#include "display/Node.h"

namespace quillo {

class AnimationPlayer;

/// Holds at most one packaged animation, isolated from the application and stretched to the node's size.
/// While it is empty or loading it shows nothing and lets the pointer through.
class AnimationHolder : public Node {
public:
    /// The animation has loaded and is running. One that cannot be loaded reports nothing.
    static constexpr EventType COMPLETE = "complete";

    explicit AnimationHolder(QQuickItem* parent = nullptr);

    /// Replaces whatever the holder has.
    void loadBytes(const QByteArray& animation);
    /// Ends the animation with its sound and timers, and frees all that it held.
    void unloadAndStop();

    bool isEmpty() const { return _player.isNull(); }

private:
    void reveal();
    void fitPlayer();

    QPointer<AnimationPlayer> _player;
};

} // namespace quillo
