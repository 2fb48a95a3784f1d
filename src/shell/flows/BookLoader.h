#pragma once

#include "core/Event.h"
#include "prompts/Prompt.h"

#include <QObject>

#include <memory>

namespace quillo {

class BookService;
class DownloadItemsService;
class Prompter;
class VoBookInfo;

/// Brings a book to the device and into BookDataModel, or clears it away, with the prompts and questions on
/// the way. The modal prompt keeps it to one book at a time.
class BookLoader : public QObject {
public:
    /// The book can be opened. A prompt may still be up.
    static constexpr EventType READY = "bookReady";
    /// The prompt that says why is up.
    static constexpr EventType FAILED = "bookFailed";
    static constexpr EventType CANCELLED = "bookCancelled";
    static constexpr EventType CLEARED = "bookCleared";

    explicit BookLoader(Prompter& prompter);
    ~BookLoader() override;

    /// Fetches what is missing of the book. With `redownload` it fetches a newer edition instead, and asks
    /// before it fetches the same one again.
    void loadBookXml(const std::shared_ptr<VoBookInfo>& book, bool redownload = false);
    /// Asks first.
    void clearBook(const std::shared_ptr<VoBookInfo>& book);

    /// Whether the download behind the last READY gave up files.
    bool isIncomplete() const { return _incomplete; }

private:
    BookService& newBookService();
    void onConfirmed(PopPanelEvent& event);
    void onXmlComplete();
    void downloadItems();
    void onItemsComplete();
    void finish();
    void fail(const Prompt& prompt);

    Prompter& _prompter;
    /// The book that a question would be about.
    std::shared_ptr<VoBookInfo> _tempBookInfo;
    std::unique_ptr<BookService> _bookService;
    std::unique_ptr<DownloadItemsService> _itemsService;
    bool _incomplete = false;
};

} // namespace quillo
