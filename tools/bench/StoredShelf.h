#pragma once

#include <QColor>
#include <QString>

namespace quillo::bench {

/// What the upper part of every cover of storeShelf() is painted in. Nothing else on the screen is like it.
constexpr QColor shelfCoverMark(255, 0, 255);

/// Writes into a reader's bookcase folder one category of books, each with a photo-like cover of its own. No
/// service has a newer edition.
void storeShelf(int bookCount, const QString& bookCaseFolder);

} // namespace quillo::bench
