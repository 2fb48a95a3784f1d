#pragma once

#include "core/XmlElement.h"

namespace quillo {

/// The bookcase itself, as its description gives it.
class VoBookCaseInfo {
public:
    explicit VoBookCaseInfo(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    const QString& id() const { return _id; }
    const QString& pubDbid() const { return _pubDbid; }
    /// A larger number is newer.
    double pubDate() const { return _pubDate; }
    const QString& name() const { return _name; }

private:
    QString _id;
    QString _pubDbid;
    double _pubDate;
    QString _name;
};

} // namespace quillo
