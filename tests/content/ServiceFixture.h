#pragma once

#include "publishing/Publishing.h"
#include "services/BookService.h"
#include "settings/Settings.h"
#include "support/RunningService.h"
#include "support/TestSupport.h"

#include <QDirIterator>

namespace quillo {

/// A reachable service that has published two books, and an empty bookcase folder.
class ServiceFixture : public testing::Test {
protected:
    using Results = std::vector<EventType>;

    ServiceFixture()
    {
        service.publish(bookcase);
        service.goOnline();
    }

    /// Listens for every result that any service has, and for the transfer events that none may let out.
    void watch(QObject& sender)
    {
        log.watch(&sender, {"allComplete", "allXmlComplete", "allItemsDownloadComplete", "latestVersion",
                            "bookClearComplete", "ioError", "xmlNotExist", "netConnectFail", "downloadCancel",
                            "downloadComplete"});
    }

    /// All that has been sent when there is a result and nothing is left running.
    Results results()
    {
        EXPECT_TRUE(test::waitUntil([&] { return !log.isEmpty() && HttpRequest::runningCount() == 0; }));
        test::processEvents();
        return log.take();
    }

    static QString path(const QString& place) { return Settings::getInstance().bookCaseDir() + place; }

    /// The files below a folder of the bookcase, sorted.
    static QStringList files(const QString& folder = {})
    {
        QStringList names;
        for (QDirIterator file(path(folder), QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
            names.append(QDir(path(folder)).relativeFilePath(file.next()));
        names.sort();
        return names;
    }

    static QString status() { return Settings::getInstance().soBookStatus().value("book1").toString(); }

    publishing::Bookcase bookcase{
        .date = 100,
        .books = {{.id = "1", .date = 100, .files = {{"a.txt", "a"}, {"b/b.txt", "bb"}, {"c.txt", "ccc"}}},
                  {.id = "2"}},
    };
    test::RunningService service;
    test::EventLog log;
};

} // namespace quillo
