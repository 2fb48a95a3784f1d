#pragma once

#include "SuperRezi.h"
#include "flips/FlipPageBoxA.h"
#include "input/InputEvents.h"

namespace quillo {

class FlipPageEvent;

/// A book view whose pages turn: on request, by a swipe, or by a press held on an outer edge and dragged. It
/// sends PAGE_FLIPPING as a requested turn starts, and one of the TURN_PAGE events after every landing.
/// Nothing turns before it is ready.
class ReziMPA : public SuperRezi {
public:
    explicit ReziMPA(const BookDataModel& model);

    void setPage(int index) override;
    void jumpToPage(int index) override;
    /// Further calls in the same direction add leaves to those still turning, and land once.
    void nextPage() override { turnOnePage(FLIP_R2L); }
    void prevPage() override { turnOnePage(FLIP_L2R); }
    void nextTopic() override;
    void prevTopic() override;

protected:
    void init() override;
    void configListenter() override;
    void removeListenter() override;
    void allPageSnapshotLoadComplete() override;

private:
    bool isBusy() const { return _flipPageBox.dir() != FLIP_NONE; }
    /// The spread beside the current one, if there is one.
    std::optional<int> neighbour(quint32 way) const;
    /// The spread that a jump to `index` would turn to, if it would turn now.
    std::optional<int> jumpTarget(int index) const;
    void turnOnePage(quint32 way);
    void showFlipLayer();

    void onPress(PointerEvent& event);
    void onHoldEnd();
    void onMove(PointerEvent& event);
    void onRelease();
    void onSwipe(SwipeEvent& event);
    void onLanding(FlipPageEvent& event);

    FlipPageBoxA _flipPageBox{*this};
    /// Owns the timers that end with unload().
    std::unique_ptr<QObject> _timers;
};

} // namespace quillo
