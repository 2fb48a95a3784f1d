#pragma once

#include "controls/PictureButton.h"
#include "core/Store.h"

namespace quillo {

/// A half-transparent button that the reader drags anywhere. Let go, it snaps to the bottom, left or right
/// edge of the stage, and keeps that place over restarts. A tap sends FloatMenuEvent::FLOAT_BUTTON_RELEASE.
///
/// Its position is taken as one on the stage, so its parent's origin must be the stage's.
class FloatButton : public PictureButton {
public:
    /// On a side edge the button never comes to rest above `topZone`.
    explicit FloatButton(qreal topZone = 0, qreal factor = 1);

private:
    void onFirstArrival();
    void takeStoredPosition();
    void storePosition();

    void onPress();
    void onRelease();
    void moveToEdge();
    void comeToRest();
    void onStageResize();

    /// The position of the button in the bottom right corner of a stage.
    QPointF farCorner(const QSizeF& stageSize) const;
    QPointF insideStage(const QPointF& position) const;

    qreal _topZone;
    qreal _distance;
    Store& _so;
    QSizeF _stageSize;
    std::optional<QPointF> _pressOrigin;
    std::optional<QPointF> _snapTarget;
};

} // namespace quillo
