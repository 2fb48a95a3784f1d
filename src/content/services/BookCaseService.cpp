/*
 * Checks the stored bookcase description and update list and fetches what is missing or outdated.
 * send reads the description, parse loads it into the model, and checkDate picks between a new
 * description, a missing list and the end. A finished list transfer leads back to send, so fetched
 * files pass through the same checks as stored ones.
 */
#include "services/BookCaseService.h"

#include "models/BookCaseDataModel.h"
#include "services/BookCaseFolder.h"

namespace quillo {

BookCaseService::BookCaseService(QObject* parent)
    : ContentService(parent)
{
}

void BookCaseService::send()
{
    if (!bookCaseFolder::holds(_description.place))
        return fetchDescription();
    read(_description.place, [this](const std::optional<QByteArray>& bytes) {
        if (bytes)
            parse(*bytes);
        else
            report(BookCaseServiceEvent::IO_ERROR);
    });
}

void BookCaseService::parse(const QByteArray& bytes)
{
    const auto root = XmlElement::parse(bytes);
    if (!root || !BookCaseDataModel::getInstance().setData(*root)) {
        // Kept, the unusable description would be found and fail again on the next run.
        bookCaseFolder::removeFile(_description.place);
        bookCaseFolder::removeFile(_list.place);
        return report(BookCaseServiceEvent::XML_NOT_EXIST);
    }

    // Offline, or when the date request fails, the stored description counts as current, so the
    // bookcase can still open.
    if (isNetworkAvailable())
        askDate(requests::bookCaseDate(), [this](std::optional<double> date) { checkDate(date); });
    else
        checkDate(std::nullopt);
}

void BookCaseService::checkDate(std::optional<double> date)
{
    // Once is enough: a service whose date runs ahead of its description would keep the run going for ever.
    const bool isNewer = date && *date > BookCaseDataModel::getInstance().bookCaseInfo()->pubDate();
    // With pubDate 5 and a service date of 7, the first pass fetches; if the new description still
    // says 5, the second goes on to the list.
    if (isNewer && !std::exchange(_renewed, true))
        fetchDescription();
    else if (!bookCaseFolder::holds(_list.place))
        fetchList();
    else
        report(BookCaseServiceEvent::ALL_COMPLETE);
}

// The old description stays until the new one replaces it: without one, no downloaded book can be opened.
void BookCaseService::fetchDescription()
{
    if (!isNetworkAvailable())
        return reportNoNetwork();
    const auto onComplete = [this] {
        // The list belongs to the old description. If it stayed and its fetch failed, the next run
        // would take it for current.
        bookCaseFolder::removeFile(_list.place);
        bookCaseFolder::removeFolder("bookCover");
        fetchList();
    };
    fetch(_description, onComplete, [this] { report(BookCaseServiceEvent::IO_ERROR); });
}

void BookCaseService::fetchList()
{
    if (!isNetworkAvailable())
        return reportNoNetwork();
    fetch(
        _list, [this] { send(); }, [this] { report(BookCaseServiceEvent::XML_NOT_EXIST); });
}

void BookCaseService::report(EventType result)
{
    dispatchEvent(this, BookCaseServiceEvent(result));
}

} // namespace quillo
