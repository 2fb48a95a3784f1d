#pragma once

#include "core/XmlElement.h"
#include "records/PageThumbnail.h"
#include "records/RecordList.h"

namespace quillo {

/// A chapter of a book.
class VoTopic {
public:
    explicit VoTopic(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    const QString& dbid() const { return _dbid; }
    const QString& subject() const { return _subject; }
    quint32 rank() const { return _rank; }
    const QString& brief() const { return _brief; }

    /// The topic's spreads in book order. The book view fills this list and the topic panel shows it.
    RecordList<PageThumbnail>& dataPages() { return _dataPages; }
    void addPage(std::shared_ptr<PageThumbnail> page) { _dataPages.append(std::move(page)); }

private:
    QString _dbid;
    QString _subject;
    quint32 _rank;
    QString _brief;
    RecordList<PageThumbnail> _dataPages;
};

} // namespace quillo
