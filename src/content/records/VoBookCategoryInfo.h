#pragma once

#include "core/XmlElement.h"

#include <QStringList>

namespace quillo {

/// One category of the bookcase.
class VoBookCategoryInfo {
public:
    explicit VoBookCategoryInfo(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    const QString& dbid() const { return _dbid; }
    const QString& id() const { return _id; }
    const QString& name() const { return _name; }
    /// The ids of its books, separated by commas.
    const QString& bookList() const { return _bookList; }

    /// Whether bookList() names exactly this id.
    bool holdsBook(const QString& dbid) const { return _bookList.split(u',').contains(dbid); }

private:
    QString _dbid;
    QString _id;
    QString _name;
    QString _bookList;
};

} // namespace quillo
