/*
 * Reads the bookcase's update list, from the disk if it is there and otherwise after fetching it,
 * and starts a transfer for each listed file that is missing. Control goes from send() through
 * readList() and parse() to fetchMissing(). Each entry ends in count(), and completeIfDone()
 * reports the end once the entries counted equal the total.
 */
#include "services/UpdatelistService.h"

#include "models/BookCaseDataModel.h"
#include "records/VoUpdateItem.h"
#include "services/BookCaseFolder.h"

namespace quillo {

UpdatelistService::UpdatelistService(QObject* parent)
    : ContentService(parent)
{
}

void UpdatelistService::send()
{
    if (bookCaseFolder::holds(_list.place))
        readList();
    else if (!isNetworkAvailable())
        reportNoNetwork();
    else
        fetch(
            _list, [this] { readList(); }, [this] { report(BookCaseServiceEvent::XML_NOT_EXIST); });
}

void UpdatelistService::readList()
{
    // This is also reached after a fetch, so the file is looked for once more before it is read.
    if (!bookCaseFolder::holds(_list.place))
        return report(BookCaseServiceEvent::XML_NOT_EXIST);
    read(_list.place, [this](const std::optional<QByteArray>& bytes) {
        if (bytes)
            parse(*bytes);
        else
            report(BookCaseServiceEvent::IO_ERROR);
    });
}

void UpdatelistService::parse(const QByteArray& bytes)
{
    const auto root = XmlElement::parse(bytes);
    if (!root) {
        // Kept, a login page that came in its place would fail every later run too.
        bookCaseFolder::removeFile(_list.place);
        return report(BookCaseServiceEvent::XML_NOT_EXIST);
    }

    fetchMissing(VoUpdateItem::listOf(*root));
    // A listener of ALL_COMPLETE may delete this service, so the second event is sent only if it
    // still exists.
    const QPointer<QObject> alive = this;
    // Without this call a run that needs no transfer would never end: an empty list gives 0 of 0,
    // and no outcome would come to compare the counts.
    completeIfDone();
    if (alive)
        report(BookCaseServiceEvent::XML_LOAD_COMPLETE);
}

void UpdatelistService::fetchMissing(const std::vector<VoUpdateItem>& items)
{
    // The total is set before any transfer starts, since each outcome is measured against it. With
    // five entries, two of them on disk, the loaded count stands at 2 after the loop and reaches 5
    // with the third outcome.
    _intCountTotal = quint32(items.size());
    _intCountLoaded = _intCountFail = 0;
    const auto outcome = [this](bool failed) {
        return [this, failed] {
            count(failed);
            completeIfDone();
        };
    };

    const QString pubDbid = BookCaseDataModel::getInstance().bookCaseInfo()->pubDbid();
    for (const VoUpdateItem& item : items) {
        // An entry without a name stands for the bookcase folder, which is there.
        if (item.place().isEmpty() || bookCaseFolder::holds(item.place()))
            count(false);
        else if (!isNetworkAvailable())
            count(true);
        else
            fetch(requests::bookCaseFile(pubDbid, item), outcome(false), outcome(true));
    }
}

void UpdatelistService::count(bool failed)
{
    // A failed entry counts as loaded too; otherwise one failure would keep the total from being
    // reached.
    ++_intCountLoaded;
    if (failed)
        ++_intCountFail;
}

void UpdatelistService::completeIfDone()
{
    if (_intCountLoaded != _intCountTotal)
        return;
    const BookCaseServiceEvent::Outcome outcome{_intCountFail};
    dispatchEvent(this, BookCaseServiceEvent(BookCaseServiceEvent::ALL_COMPLETE, outcome));
}

void UpdatelistService::report(EventType type)
{
    dispatchEvent(this, BookCaseServiceEvent(type));
}

} // namespace quillo
