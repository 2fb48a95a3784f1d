#pragma once

#include "events/BookCaseServiceEvent.h"
#include "events/NetEvent.h"
#include "services/ContentService.h"

namespace quillo {

/// Fetches, all at once, the files of the bookcase's update list that are missing. One that fails is only
/// counted, and stays missing until the next run.
///
/// Ends in a BookCaseServiceEvent (ALL_COMPLETE with that count, IO_ERROR, XML_NOT_EXIST) or in
/// NetEvent::NET_CONNECT_FAIL. XML_LOAD_COMPLETE, sent once the list has been gone through, is no result.
class UpdatelistService : public ContentService {
public:
    explicit UpdatelistService(QObject* parent = nullptr);

    void send();

private:
    void readList();
    void parse(const QByteArray& bytes);
    void fetchMissing(const std::vector<VoUpdateItem>& items);
    void count(bool failed);
    void completeIfDone();
    void report(EventType type);

    const FileRequest _list = requests::bookCaseList();
    quint32 _intCountTotal = 0;
    quint32 _intCountLoaded = 0;
    quint32 _intCountFail = 0;
};

} // namespace quillo
