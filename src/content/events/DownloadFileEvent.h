#pragma once

#include "core/Event.h"

namespace quillo {

/// A fetched file is in place, or the user has cancelled a download.
class DownloadFileEvent : public CopyableEvent<DownloadFileEvent> {
public:
    static constexpr EventType DOWNLOAD_COMPLETE = "downloadComplete";
    static constexpr EventType DOWNLOAD_CANCEL = "downloadCancel";

    explicit DownloadFileEvent(EventType type, QString kind = {}, bool bubbles = false,
                               bool cancelable = false)
        : CopyableEvent(type, bubbles, cancelable)
        , kind(std::move(kind))
    {
    }

    QString kind; ///< The label that the requester gave the transfer.
};

} // namespace quillo
