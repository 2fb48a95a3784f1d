#pragma once

#include "events/BookCaseServiceEvent.h"
#include "events/NetEvent.h"
#include "services/ContentService.h"

namespace quillo {

/// Makes sure that the bookcase's description is on the device and as new as the service says, reads it into
/// BookCaseDataModel, and makes sure that the bookcase's update list is there.
///
/// Ends in a BookCaseServiceEvent (ALL_COMPLETE, IO_ERROR, XML_NOT_EXIST) or in NetEvent::NET_CONNECT_FAIL.
class BookCaseService : public ContentService {
public:
    explicit BookCaseService(QObject* parent = nullptr);

    void send();

private:
    void parse(const QByteArray& bytes);
    void checkDate(std::optional<double> date);
    void fetchDescription();
    void fetchList();
    void report(EventType result);

    const FileRequest _description = requests::bookCaseDescription();
    const FileRequest _list = requests::bookCaseList();
    bool _renewed = false;
};

} // namespace quillo
