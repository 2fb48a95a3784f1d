#pragma once

#include "core/HttpRequest.h"

namespace quillo {

/// Fetches one file of the content service into the bookcase folder. After the call has returned, one outcome
/// reaches `eventDispatcher`: DownloadFileEvent::DOWNLOAD_COMPLETE with the label `kind`, or an IOErrorEvent
/// that leaves the target as it was. A target outside the bookcase folder is refused without a request.
class FileUtil {
public:
    FileUtil() = delete;

    /// `fileName` is the program, "?" and the encoded query. The transfer runs to its end even if the
    /// dispatcher is deleted.
    static void downLoadFile(QObject* eventDispatcher, const QString& fileName, const QString& kind = {},
                             const QString& targetFile = {});
    /// The same on the caller's handle, which can abort it.
    static void downLoadFile2(HttpRequest& loader, QObject* eventDispatcher, const QString& fileName,
                              const QString& kind = {}, const QString& targetFile = {});
};

} // namespace quillo
