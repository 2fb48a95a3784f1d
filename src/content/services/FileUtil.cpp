/*
 * Starts a download on an HttpRequest and turns either of its outcomes into an event on the
 * caller's dispatcher. One entry point makes a handle that deletes itself after its outcome, and
 * then goes through the other, which works on whatever handle it is given. The dispatcher is held
 * weakly, so an outcome that comes after its deletion is dropped.
 */
#include "services/FileUtil.h"

#include "core/Events.h"
#include "core/ProcessWide.h"
#include "events/DownloadFileEvent.h"
#include "services/BookCaseFolder.h"
#include "services/ContentRequests.h"

namespace quillo {

namespace {

// Owns the handles that no caller keeps.
class UnattendedTransfers : public QObject {};

} // namespace

void FileUtil::downLoadFile(QObject* eventDispatcher, const QString& fileName, const QString& kind,
                            const QString& targetFile)
{
    auto& owner = processWide<UnattendedTransfers>([] { return new UnattendedTransfers; });
    auto* loader = new HttpRequest(&owner);
    // These listeners belong to the owner and not to the handle, because downLoadFile2() removes
    // the ones that the handle owns.
    for (const EventType outcome : {HttpRequest::COMPLETE, IOErrorEvent::IO_ERROR})
        addEventListener(loader, outcome, &owner, [loader] { loader->deleteLater(); });
    downLoadFile2(*loader, eventDispatcher, fileName, kind, targetFile);
}

void FileUtil::downLoadFile2(HttpRequest& loader, QObject* eventDispatcher, const QString& fileName,
                             const QString& kind, const QString& targetFile)
{
    // The handle owns the listeners of its transfer, so that the next transfer can replace them.
    removeEventListeners(&loader, &loader);
    const QPointer<QObject> receiver = eventDispatcher;
    addEventListener(&loader, HttpRequest::COMPLETE, &loader, [receiver, kind] {
        if (receiver)
            dispatchEvent(receiver, DownloadFileEvent(DownloadFileEvent::DOWNLOAD_COMPLETE, kind));
    });
    addEventListener(&loader, IOErrorEvent::IO_ERROR, &loader, [receiver](IOErrorEvent& event) {
        if (receiver)
            dispatchEvent(receiver, event);
    });

    // The listeners are in place by now, so the outcome of a refusal reaches the dispatcher in the
    // same way as that of a transfer.
    if (const auto path = bookCaseFolder::pathOf(targetFile))
        loader.download(requests::address(fileName), *path);
    else
        loader.refuse();
}

} // namespace quillo
