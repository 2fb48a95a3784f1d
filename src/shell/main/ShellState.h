#pragma once

namespace quillo {

/// Which screen lies under the header: the bookcase, the open book, or the topics of that book.
enum class ShellState { BookCase, Book, Topic };

} // namespace quillo
