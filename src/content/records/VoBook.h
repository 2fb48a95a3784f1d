#pragma once

#include "core/XmlElement.h"

namespace quillo {

/// A book as its own description gives it. Files are named relative to its folder.
class VoBook {
public:
    explicit VoBook(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    const QString& bookDBID() const { return _bookDBID; }
    const QString& pubDbid() const { return _pubDbid; }
    double pubDate() const { return _pubDate; }
    const QString& bookName() const { return _bookName; }
    const QString& bookDescription() const { return _bookDescription; }
    /// Of a whole spread, in book units.
    int bookWidth() const { return _bookWidth; }
    int bookHeight() const { return _bookHeight; }
    const QString& defaultBg() const { return _defaultBg; }
    const QString& indexPageDBID() const { return _indexPageDBID; }
    const QString& indexPagePart() const { return _indexPagePart; }
    const QString& coverFile() const { return _coverFile; }
    const QString& backCoverFile() const { return _backCoverFile; }

    const QString& bookDirectory() const { return _bookDirectory; }
    /// Also records pubDate() as the date of the edition in that folder.
    void setBookDirectory(const QString& directory);

private:
    QString _bookDBID;
    QString _pubDbid;
    double _pubDate;
    QString _bookName;
    QString _bookDescription;
    int _bookWidth;
    int _bookHeight;
    QString _defaultBg;
    QString _indexPageDBID;
    QString _indexPagePart;
    QString _coverFile;
    QString _backCoverFile;
    QString _bookDirectory;
};

} // namespace quillo
