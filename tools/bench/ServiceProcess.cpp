/*
 * Publishes a bookcase into the scratch folder, serves it from a quillo-service process and
 * downloads books from there with the application's own services. The constructor waits until
 * UrlMonitor finds the service available, so download() can be called straight after it. The
 * destructor ends the process.
 */
#include "bench/ServiceProcess.h"

#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "models/BookDataModel.h"
#include "publishing/Publisher.h"
#include "services/DownloadItemsService.h"
#include "services/UrlMonitor.h"
#include "settings/Settings.h"

namespace quillo::bench {

namespace {

// Takes the place of the download panel and ignores what it is told. It is a QObject so that it
// can own the listeners in download().
class UnseenPanel : public QObject, public IDownloadPanel {
    void setMessage(const QString&) override {}
    void setShowButtonCancelDownload(bool) override {}
};

} // namespace

ServiceProcess::ServiceProcess(const publishing::Bookcase& bookcase)
{
    const QString folder = scratchFolder() + "/service";
    publishing::publish(bookcase, folder);
    _process.start(QCoreApplication::applicationDirPath() + "/quillo-service", {folder, "0"});
    // The first line that the service prints is its address, which is read below as the root URL.
    require(_process.waitForReadyRead(), "quillo-service did not start");

    CaseSettings::getInstance().setEdition(
        {.bookCaseID = bookcase.id, .rootUrl = _process.readLine().trimmed()});
    UrlMonitor::getInstance().start();
    runUntil([] { return UrlMonitor::getInstance().available(); }, 5s);
}

ServiceProcess::~ServiceProcess()
{
    _process.kill();
    _process.waitForFinished();
}

QString ServiceProcess::download(const publishing::Book& book) const
{
    BookDataModel& model = BookDataModel::getInstance();
    // The model must hold the book's description first, since the download is asked for with the
    // model's data.
    require(model.setData(XmlElement::parse(publishing::indexXml(book)).value(), book.directory()),
            "The description was refused");

    UnseenPanel panel;
    DownloadItemsService service(panel);
    EventType result;
    // Failures end the wait as well as success, so a failed download is reported at once and not
    // only when the time limit runs out.
    for (const EventType type : {BookServiceEvent::ALL_ITEMS_DOWNLOAD_COMPLETE, BookServiceEvent::IO_ERROR,
                                 BookServiceEvent::XML_NOT_EXIST, NetEvent::NET_CONNECT_FAIL}) {
        addEventListener(&service, type, &panel, [&result, type] { result = type; });
    }
    service.send(model.dataBook());
    runUntil([&] { return !result.empty(); });
    // Completion alone is not enough: the count of failed items must be zero too.
    require(result == BookServiceEvent::ALL_ITEMS_DOWNLOAD_COMPLETE && service.intCountFail() == 0,
            "The download failed");
    return Settings::getInstance().bookCaseDir() + book.directory() + u'/';
}

} // namespace quillo::bench
