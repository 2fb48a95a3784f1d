#include "Lookahead.h"

#include "Page.h"
#include "SuperRezi.h"

namespace quillo {

namespace {

// Turns in one direction can follow each other faster than a spread is decoded.
constexpr int spreadsAhead = 2;

} // namespace

Lookahead::Lookahead(const SuperRezi& view)
    : _view(view)
{
}

void Lookahead::follow(int from, int to)
{
    _following = true;
    _from = from;
    _to = to;
    if (from != to)
        _heading = to > from ? 1 : -1;
    refresh();
}

void Lookahead::refresh()
{
    if (!_following)
        return;
    PictureCache::instance().forgetDistances();
    prepare(_to, 0);
    if (_from != _to)
        prepare(_from, 1);
    prepare(_to - _heading, 2);
    for (int step = 1; step <= spreadsAhead; ++step)
        prepare(_to + step * _heading, 2 * step - 1);
}

void Lookahead::stop()
{
    if (!std::exchange(_following, false))
        return;
    PictureCache::instance().forgetDistances();
    PictureCache::instance().releaseUnused();
}

void Lookahead::prepare(int index, int distance) const
{
    Page* page = _view.pageAt(index);
    if (!page)
        return;

    // A turn uncovers the half on its far side first, and comes to the live spread last.
    std::array halves{page->snapImageR(), page->snapImageL()};
    if (_heading < 0)
        std::ranges::reverse(halves);
    for (Picture* half : halves) {
        if (half->opacity() > 0)
            Picture::prepareAhead(half, &_view, 2 * distance);
    }
    Picture::prepareAhead(page, &_view, 2 * distance + 1);
}

} // namespace quillo
