#pragma once

#include "bookCase/CoverEdgeLayer.h"
#include "pictures/PictureCache.h"

#include <map>
#include <unordered_set>

namespace quillo {

/// One edge of a group of neighbours on a crowded shelf. Of the group's covers that stand on that edge's
/// side, those that show no more than that edge behind the next cover hold no bitmap of their own: layers
/// draw them, a layer beneath each run of them in the stack. The others draw themselves. While the shelf
/// moves, one that comes out from behind the next has its edge stand in until its whole bitmap is made.
class CoverEdgeGroup {
public:
    /// `covers` in the order of the shelf; `columns` as many as a cover may show at the most.
    CoverEdgeGroup(std::vector<BookCover*> covers, Qt::Edge edge, int columns);

    Qt::Edge edge() const { return _edge; }
    int columns() const { return _columns; }
    const std::vector<BookCover*>& covers() const { return _covers; }

    /// The group of the same covers' other edges, whose bitmap stands in for this one's until that is made:
    /// the covers that have just changed sides move off at speed.
    void setOtherEdges(const CoverEdgeGroup* other) { _otherEdges = other; }
    /// The places in covers() of the group's covers that stand on its side, bottom first, as they are stacked
    /// now.
    void setStack(std::vector<size_t> stack) { _stack = std::move(stack); }

    /// Once every cover has stood behind the next: lays the layers into `container`, where the covers are
    /// stacked, has them draw the covers that show only this edge, and adds those to `drawn`.
    void arrange(QQuickItem* container, bool moving, std::unordered_set<const BookCover*>& drawn);
    /// Whether a cover's edge stands in for it while its bitmap is made. Arrange again once it is.
    bool isMaking() const { return !_making.empty(); }

private:
    void updateEdges();

    std::vector<BookCover*> _covers;
    Qt::Edge _edge;
    int _columns;
    const CoverEdgeGroup* _otherEdges = nullptr;
    std::vector<size_t> _stack;
    std::shared_ptr<const CoverEdges> _edges;
    std::vector<std::unique_ptr<CoverEdgeLayer>> _layers;
    std::map<const BookCover*, std::shared_ptr<PictureCache::Order>> _making;
};

} // namespace quillo
