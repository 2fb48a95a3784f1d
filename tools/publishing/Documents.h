#pragma once

#include "publishing/Publication.h"

namespace quillo::publishing {

/// The bookcase's bookCase.xml.
QByteArray bookcaseXml(const Bookcase& bookcase);
/// The book's index.xml.
QByteArray indexXml(const Book& book);
/// An updatelist.xml that names these files, in this order.
QByteArray updateListXml(const QStringList& files, qint64 date = 20240101);

} // namespace quillo::publishing
