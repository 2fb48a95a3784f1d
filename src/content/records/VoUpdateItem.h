#pragma once

#include "core/XmlElement.h"

namespace quillo {

/// One file that an update list names.
class VoUpdateItem {
public:
    explicit VoUpdateItem(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    const QString& dbid() const { return _dbid; }
    /// Empty, or ending in "/".
    const QString& folder() const { return _folder; }
    const QString& fileName() const { return _fileName; }
    const QString& updateDate() const { return _updateDate; }

    /// Where the file belongs, relative to the folder of its list.
    QString place() const { return _folder + _fileName; }

    /// The entries of an update list, in document order.
    static std::vector<VoUpdateItem> listOf(const XmlElement& root);

private:
    QString _dbid;
    QString _folder;
    QString _fileName;
    QString _updateDate;
};

} // namespace quillo
