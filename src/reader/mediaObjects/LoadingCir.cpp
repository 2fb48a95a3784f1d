#include "mediaObjects/LoadingCir.h"

namespace quillo {

namespace {

// One spoke of the icon at a time, and a whole turn in a second.
constexpr int stepAngle = 30;
constexpr Duration stepTime = 83ms;

} // namespace

LoadingCir::LoadingCir(QQuickItem* parent)
    : Node(parent)
{
    addEventListener(this, ADDED_TO_STAGE, this, &LoadingCir::updateTurning);
    addEventListener(this, REMOVED_FROM_STAGE, this, &LoadingCir::updateTurning);
    // The icon's signal rather than this node's, which Qt still emits when the members are gone.
    connect(&_icon, &QQuickItem::visibleChanged, this, &LoadingCir::updateTurning);
}

void LoadingCir::updateTurning()
{
    if (!isOnStage() || !isVisible())
        clearTimer(std::exchange(_turning, 0));
    else if (!_turning)
        _turning = setInterval(this, stepTime, [this] { _icon.setRotation((angle() + stepAngle) % 360); });
}

} // namespace quillo
