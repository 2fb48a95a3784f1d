/*
 * Pairs a command with the record of the book it concerns. The event shares ownership of that
 * record, which is null if the sender gives none.
 */
#pragma once

#include "core/Event.h"

namespace quillo {

class VoBookInfo;

/// What the user wants done with a book of the bookcase.
class BookEvent : public CopyableEvent<BookEvent> {
public:
    static constexpr EventType VIEW_BOOK = "viewBook";
    // The value has a small "b", unlike "viewBook", so compare with the constant.
    static constexpr EventType DOWNLOAD_BOOK = "downloadbook";
    static constexpr EventType RE_DOWNLOAD_BOOK = "reDownloadbook";
    static constexpr EventType CLEAR_BOOK = "clearBook";
    static constexpr EventType ALL_BOOKCOVER_READY = "allBookCoverReady";

    explicit BookEvent(EventType type, std::shared_ptr<VoBookInfo> bookInfo = {})
        : CopyableEvent(type)
        , bookInfo(std::move(bookInfo))
    {
    }

    std::shared_ptr<VoBookInfo> bookInfo;
};

} // namespace quillo
