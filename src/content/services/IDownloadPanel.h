#pragma once

#include <QString>

namespace quillo {

/// What DownloadItemsService needs of the message panel. The class that implements it is also a QObject, and
/// sends DownloadFileEvent::DOWNLOAD_CANCEL when its cancel-download button is pressed.
class IDownloadPanel {
public:
    virtual ~IDownloadPanel() = default;

    virtual void setMessage(const QString& message) = 0;
    virtual void setShowButtonCancelDownload(bool show) = 0;
};

} // namespace quillo
