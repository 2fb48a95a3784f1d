#pragma once

#include "events/FlatRelayEvent.h"

namespace quillo {

/// A jump that names a book. The spread and the book view fill in the source as they relay it.
class BookPageEvent : public FlatRelayEvent<BookPageEvent> {
public:
    static constexpr EventType JUMP_TO_BOOK_PAGE = "jumpToBookPage";

    explicit BookPageEvent(EventType type, QString targetBookDBID = QStringLiteral("0"),
                           QString targetPageDBID = QStringLiteral("0"),
                           QString sourceBookDBID = QStringLiteral("0"),
                           QString sourcePageDBID = QStringLiteral("0"), bool bubbles = false,
                           bool cancelable = false)
        : FlatRelayEvent(type, bubbles, cancelable)
        , targetBookDBID(std::move(targetBookDBID))
        , targetPageDBID(std::move(targetPageDBID))
        , sourceBookDBID(std::move(sourceBookDBID))
        , sourcePageDBID(std::move(sourcePageDBID))
    {
    }

    QString targetBookDBID;
    QString targetPageDBID;
    QString sourceBookDBID;
    QString sourcePageDBID;
};

} // namespace quillo
