#pragma once

#include "flips/FlipPage.h"

#include <deque>

namespace quillo {

/// Owns every leaf ever made, and lends them to one book after another.
class FlipPool : public QObject {
public:
    static FlipPool& getInstance();

    /// The leaf that has been idle longest, or else a new one.
    FlipPage* getFlipPage();
    /// Clears the leaf and takes it back. False if it is here already.
    bool returnFlipPage(FlipPage* leaf);

private:
    FlipPool() = default;

    std::vector<std::unique_ptr<FlipPage>> _leaves;
    std::deque<FlipPage*> _idle;
};

} // namespace quillo
