#pragma once

#include "events/BookServiceEvent.h"
#include "events/NetEvent.h"
#include "records/VoBookInfo.h"
#include "services/ContentService.h"

namespace quillo {

/// Brings a book's description and update list to its folder and reads the description into BookDataModel;
/// or clears the book. Each operation works on the book that it is given, else on the one given before, and
/// does nothing without either.
///
/// Ends in a BookServiceEvent (ALL_XML_COMPLETE, LATEST_VERSION, BOOK_CLEAR_COMPLETE, IO_ERROR,
/// XML_NOT_EXIST) or in NetEvent::NET_CONNECT_FAIL.
class BookService : public ContentService {
public:
    explicit BookService(QObject* parent = nullptr);

    /// Fetches only what is missing. With `redownload`, asks the service for its date instead, and either
    /// starts the book afresh or ends in LATEST_VERSION.
    void send(std::shared_ptr<VoBookInfo> info = {}, bool redownload = false);
    /// Starts the book afresh, whatever its date.
    void downloadBook(std::shared_ptr<VoBookInfo> info = {});
    /// Deletes the book's folder, and has sent its result when it returns.
    void clearBook(std::shared_ptr<VoBookInfo> info = {});

private:
    bool take(std::shared_ptr<VoBookInfo> info);
    FileRequest description() const;
    FileRequest list() const;

    void loadXmlFile();
    void fileCompleteHandler(const QByteArray& bytes);
    void discardDescription();
    void getNewPubDate();
    void Check_PubDate(double date);
    void downloadBookIndexXml();
    void downloadBookUpdatelistXml();
    void removeBookFolder();
    void report(EventType result, const QString& message = {});

    std::shared_ptr<VoBookInfo> _bookInfo;
};

} // namespace quillo
