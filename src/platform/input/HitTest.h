#pragma once

#include <QQuickItem>

namespace quillo {

/// The topmost item at or below `root` that catches the pointer at a position on the stage, or null. An item
/// catches it where it draws, however transparently, unless a Node's flags say otherwise. Hidden and disabled
/// items let it through.
QQuickItem* hitTest(QQuickItem* root, const QPointF& position);

/// Whether `item` is, or lies inside, a stock item that handles Qt's input itself.
bool takesOwnInput(const QQuickItem* item);

/// Whether `item` is, or lies inside, a stock item that scrolls by the wheel itself: a list or view that can
/// move up and down, or a web page. A row that only slides sideways, such as a bar of tabs, does not.
bool scrollsByWheel(const QQuickItem* item);

} // namespace quillo
