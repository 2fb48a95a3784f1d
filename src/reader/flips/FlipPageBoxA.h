#pragma once

#include "core/Clock.h"
#include "flips/BasePageBox.h"
#include "flips/FlipPage.h"

namespace quillo {

class FlipPool;

/// The layer of a book view that shows page turns, as half images on a base and on the leaves above it. It
/// has a leaf between each two spreads for turning them one by one, and a temporary one for jumps and drags.
/// Each turn ends in FLIP_PAGE_COMPLETE, unless another begins first. R2L is forward; of two indices the
/// lower comes first. A call that does not suit what is turning does nothing.
class FlipPageBoxA : public Node {
public:
    explicit FlipPageBoxA(const SuperRezi& rezi);
    ~FlipPageBoxA() override;

    /// The direction of the flip or jump that is running. A drag leaves it at FLIP_NONE.
    quint32 dir() const { return _direction; }

    /// Builds the leaves, which pictures every spread, and sends FLIP_PAGE_ALL_LOAD_COMPLETE.
    void loadPages();
    bool hasLeaves() const { return !_flipPages.empty(); }
    /// Gives the leaves back to the pool and empties the base.
    void resetFlipPages();

    // Flips. Those of one direction may overlap; the last one lands a moment after it lies flat.
    void flipPageR2L(int current, int next);
    void flipPageL2R(int previous, int current);

    // Jumps, which land at once.
    void flipTempPageR2L(int current, int target);
    void flipTempPageL2R(int target, int current);

    // A drag: the leaf is placed, follows, and is let go to fall to the nearer side.
    void setTempFlipPageR2L(int current, int next, qreal angle) { placeDragLeaf(current, next, angle); }
    void setTempFlipPageL2R(int previous, int current, qreal angle)
    {
        placeDragLeaf(previous, current, angle);
    }
    void setTempPageAngle(qreal angle);
    void flipTempPage();

private:
    using Completion = void (FlipPageBoxA::*)(FlipPage&);

    bool begin(quint32 direction, int left, int right);
    void flip(quint32 direction, int left, int right);
    void jump(quint32 direction, int left, int right);
    void placeDragLeaf(int left, int right, qreal angle);
    void placeTempLeaf(int left, int right, qreal angle);

    void turn(FlipPage& leaf, qreal angle, Completion completion);
    void raiseIfPastSpine(FlipPage& leaf);
    int layDown(const FlipPage& leaf);
    void onFlipEnd(FlipPage& leaf);
    void onTempEnd(FlipPage& leaf);
    void land(int index);
    void destroy();

    const SuperRezi& _rezi;
    QPointer<FlipPool> _flipPool;
    BasePageBox _baseBox;
    Node _flipBox{this};
    std::vector<FlipPage*> _flipPages;
    FlipPage _tempFlipPage;
    quint32 _direction = 0;
    /// The temporary leaf was the last to finish, so the base may show a half of a spread never reached.
    bool _isTempPage = false;
    TimerId _pendingLanding = 0;
};

} // namespace quillo
