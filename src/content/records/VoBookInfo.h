#pragma once

#include "core/XmlElement.h"

namespace quillo {

/// A book as the bookcase lists it. Reading one that is new to the device marks it as not downloaded.
class VoBookInfo {
public:
    explicit VoBookInfo(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    const QString& dbid() const { return _dbid; }
    const QString& pubDbid() const { return _pubDbid; }
    double pubDate() const { return _pubDate; }
    const QString& name() const { return _name; }
    const QString& description() const { return _description; }
    int width() const { return _width; }
    int height() const { return _height; }
    /// The name of the book's folder, and its key in the stores.
    const QString& directory() const { return _directory; }
    const QString& indexXmlPath() const { return _indexXmlPath; }
    const QString& updateListXmlPath() const { return _updateListXmlPath; }
    /// Relative to the bookcase folder, or a web address for a book without an indexXmlPath().
    const QString& coverFile() const { return _coverFile; }

    /// The publication date of the edition on this device, or -1.
    double currentPubDate() const;

private:
    QString _dbid;
    QString _pubDbid;
    double _pubDate;
    QString _name;
    QString _description;
    int _width;
    int _height;
    QString _directory;
    QString _indexXmlPath;
    QString _updateListXmlPath;
    QString _coverFile;
};

} // namespace quillo
