#include "bookCase/CoverEdgeGroup.h"

#include "bookCase/BookCover.h"
#include "display/DisplayTree.h"

namespace quillo {

CoverEdgeGroup::CoverEdgeGroup(std::vector<BookCover*> covers, Qt::Edge edge, int columns)
    : _covers(std::move(covers))
    , _edge(edge)
    , _columns(columns)
{
}

void CoverEdgeGroup::arrange(QQuickItem* container, bool moving, std::unordered_set<const BookCover*>& drawn)
{
    updateEdges();

    PictureCache& cache = PictureCache::instance();
    std::map<const BookCover*, std::shared_ptr<PictureCache::Order>> making;
    std::vector<std::vector<CoverEdgeLayer::Edge>> runs(1);
    for (const size_t place : _stack) {
        const BookCover* cover = _covers[place];
        // What has no picture draws nothing, so nothing can lie wrongly over it or under it.
        const PictureSourcePtr& picture = cover->picture().picture();
        if (!picture)
            continue;
        if (!cover->showsOnlyEdge(_edge, _columns)) {
            // A cover that draws itself ends a run, for those above it must be drawn after it.
            const PixelGrid& grid = cover->turnedPlacement()->first;
            if (!moving || cover->picture().hasPixels() || cache.find(*picture, grid)) {
                if (!runs.back().empty())
                    runs.emplace_back();
                continue;
            }
            const auto order = _making.find(cover);
            making[cover] = order != _making.end() ? order->second : cache.order(picture, grid);
        }
        drawn.insert(cover);
        runs.back().push_back({cover, place});
    }
    if (runs.back().empty())
        runs.pop_back();
    // Those no longer wanted are withdrawn.
    _making = std::move(making);

    // Those that draw nothing for now stay where they are, hidden.
    while (_layers.size() < runs.size())
        addChild(container, _layers.emplace_back(std::make_unique<CoverEdgeLayer>()).get());
    for (size_t index = 0; index < _layers.size(); ++index) {
        CoverEdgeLayer& layer = *_layers[index];
        if (index < runs.size()) {
            layer.stackBefore(runs[index].front().cover);
            layer.setEdges(_edges, _otherEdges ? _otherEdges->_edges : nullptr);
            layer.draw(runs[index]);
        } else {
            layer.draw({});
        }
    }
}

// The bitmap follows the covers' pictures and the size that they are shown at.
void CoverEdgeGroup::updateEdges()
{
    std::vector<CoverEdges::Cover> covers;
    for (const BookCover* cover : _covers) {
        const auto& placement = cover->turnedPlacement();
        covers.push_back({cover->picture().picture(), placement ? placement->first : PixelGrid()});
    }
    if (!_edges || _edges->covers() != covers)
        _edges = std::make_shared<CoverEdges>(std::move(covers), _edge, _columns);
}

} // namespace quillo
