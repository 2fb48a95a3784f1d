#pragma once

#include "core/Event.h"

namespace quillo {

/// The result of fetching, reading or clearing a book.
class BookServiceEvent : public CopyableEvent<BookServiceEvent> {
public:
    static constexpr EventType ALL_XML_COMPLETE = "allXmlComplete";
    static constexpr EventType ALL_ITEMS_DOWNLOAD_COMPLETE = "allItemsDownloadComplete";
    static constexpr EventType LATEST_VERSION = "latestVersion";
    static constexpr EventType BOOK_CLEAR_COMPLETE = "bookClearComplete";
    static constexpr EventType IO_ERROR = "ioError";
    static constexpr EventType XML_NOT_EXIST = "xmlNotExist";

    explicit BookServiceEvent(EventType type, QString message = {})
        : CopyableEvent(type)
        , message(std::move(message))
    {
    }

    QString message; ///< A reason for the user to read, if there is one.
};

} // namespace quillo
