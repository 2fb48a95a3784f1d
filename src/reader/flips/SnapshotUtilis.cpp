#include "flips/SnapshotUtilis.h"

#include "Page.h"
#include "SuperRezi.h"
#include "pictures/Recording.h"

#include <QQuickWindow>

namespace quillo {

void SnapshotUtilis::saveSanpshotMemory(const Page& page, Picture& left, Picture& right)
{
    // Where the spread is transparent, the window shows through it: a letterboxed cover's bars, say. A half
    // shows the same there, and is opaque, so that on a leaf it hides what turns beneath it.
    const QColor behind = page.window() ? page.window()->color() : QColor(Page::backgroundColor);
    const auto take = [&page, &behind](Picture& half, qreal x) {
        const QRectF area(x, 0, page.width() / 2, page.height());
        half.setPicture(std::make_shared<Recording>(page, area, behind));
        half.setSize(area.size());
        half.setRestingPlace(&page.book(), area.topLeft());
    };
    take(left, 0);
    take(right, page.width() / 2);
}

} // namespace quillo
