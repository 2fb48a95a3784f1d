/*
 * Decides whether a spread matches a search, using its record and that record's items. A thumbnail
 * holds only a weak reference, so a spread that is gone has no record and matches nothing.
 */
#include "records/PageThumbnail.h"

#include "records/VoPage.h"

#include <algorithm>

namespace quillo {

namespace {

bool matchesKeyword(const VoPage& page, const QString& keyword)
{
    // An empty keyword or a single space sets no condition.
    return keyword.isEmpty() || keyword == u' ' || page.isKeywordMatch(keyword) ||
           std::ranges::any_of(page.items(), [&](const auto& item) { return item->isKeywordMatch(keyword); });
}

bool matchesRadius(const VoPage& page, double radius)
{
    if (radius <= 0)
        return true;
    // The page's own flag comes first: without it, even items in range do not count.
    return page.geoInfoSearchable() &&
           (page.isGeoMatch(radius) ||
            std::ranges::any_of(page.items(), [&](const auto& item) { return item->isGeoMatch(radius); }));
}

} // namespace

PageThumbnail::PageThumbnail(ISpread* page)
    : _page(page ? page->weakReference() : std::weak_ptr<ISpread>())
{
}

std::shared_ptr<VoPage> PageThumbnail::data() const
{
    const ISpread* spread = page();
    return spread ? spread->data() : nullptr;
}

void PageThumbnail::search(const QString& keyword, double radius)
{
    const auto record = data();
    const bool matches = record && matchesKeyword(*record, keyword) && matchesRadius(*record, radius);
    // The new value is stored before the signal, so listeners already read it.
    if (std::exchange(_isMatch, matches) != matches)
        emit isMatchChanged();
}

} // namespace quillo
