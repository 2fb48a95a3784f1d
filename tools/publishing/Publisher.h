#pragma once

#include "publishing/Documents.h"

/// Writes publications to disk. Every function throws std::runtime_error when it cannot.
namespace quillo::publishing {

/// Writes the bookcase and its books into the folder of a sample service, over any earlier edition. A book's
/// update list names its files in the order of their names.
void publish(const Bookcase& bookcase, const QString& serviceFolder);
/// Writes one book, leaving the bookcase's documents as they are.
void publishBook(const Book& book, const QString& serviceFolder);
/// Has the service answer /<path> with this content.
void publishWebFile(const QString& path, const FileContent& content, const QString& serviceFolder);

/// Writes into a reader's bookcase folder what its first start would fetch: the documents and covers, no
/// book.
void installBookcase(const Bookcase& bookcase, const QString& bookcaseFolder);
/// Writes into a reader's bookcase folder what downloading the book would, and returns the book's folder,
/// ending in "/". Marking the book as downloaded in the reader's store is left to the caller.
QString installBook(const Book& book, const QString& bookcaseFolder);

} // namespace quillo::publishing
