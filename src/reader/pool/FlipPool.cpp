/*
 * Reuses leaves through a queue: returned ones join the back and are lent from the front, while
 * _leaves owns them throughout.
 */
#include "pool/FlipPool.h"

#include "core/ProcessWide.h"

namespace quillo {

FlipPool& FlipPool::getInstance()
{
    return processWide<FlipPool>([] { return new FlipPool; });
}

FlipPage* FlipPool::getFlipPage()
{
    if (_idle.empty())
        return _leaves.emplace_back(std::make_unique<FlipPage>()).get();
    FlipPage* leaf = _idle.front();
    _idle.pop_front();
    return leaf;
}

bool FlipPool::returnFlipPage(FlipPage* leaf)
{
    // Queued twice, a leaf could be lent to two borrowers at once.
    if (std::ranges::find(_idle, leaf) != _idle.end())
        return false;
    leaf->clear();
    _idle.push_back(leaf);
    return true;
}

} // namespace quillo
