#include "flips/SnapshotUtilis.h"

#include "Page.h"
#include "SuperRezi.h"
#include "pictures/Recording.h"

namespace quillo {

void SnapshotUtilis::saveSanpshotMemory(const Page& page, Picture& left, Picture& right)
{
    const auto take = [&page](Picture& half, qreal x) {
        const QRectF area(x, 0, page.width() / 2, page.height());
        half.setPicture(std::make_shared<Recording>(page, area, Qt::white));
        half.setSize(area.size());
        half.setRestingPlace(&page.book(), area.topLeft());
    };
    take(left, 0);
    take(right, page.width() / 2);
}

} // namespace quillo
