/*
 * Compares the reader's download of a book of 600 files with curl fetching the same addresses from
 * the same service. Both take turns for three rounds, the best time of each counts, and the reader
 * may take at most twice as long as curl. Each round deletes what it fetched, so that the next one
 * starts without the files.
 */
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "bench/ServiceProcess.h"
#include "publishing/Publishing.h"
#include "records/VoUpdateItem.h"
#include "services/ContentRequests.h"

#include <QDir>

namespace quillo::bench {

namespace {

constexpr int fileCount = 600;
constexpr int rounds = 3;

// The very requests that the reader makes, one after the other on one connection.
QStringList curlArguments(const publishing::Book& book, const QString& folder)
{
    // One failed transfer ends curl at once with an error, which require() then reports, so a
    // partial run cannot pass for a fast one. The asterisk keeps every host away from a configured
    // proxy.
    QStringList arguments{"--silent", "--fail", "--fail-early", "--noproxy", "*", "--create-dirs"};
    const auto list = XmlElement::parse(publishing::updateListXml(book.files.keys()));
    for (const VoUpdateItem& entry : VoUpdateItem::listOf(list.value())) {
        const FileRequest request = requests::bookFile(book.pubDbid(), folder, entry);
        // curl pairs the outputs with the addresses in order, so each file needs its own --output.
        arguments << "--output" << request.place << requests::address(request.call).toEncoded();
    }
    return arguments;
}

void measure()
{
    publishing::Book book;
    const QByteArray photo = publishing::photoJpeg(1);
    for (int number = 0; number < fileCount; ++number)
        book.files.insert(QStringLiteral("pages/%1.jpg").arg(number), photo);
    const ServiceProcess service({.books = {book}});

    const QString curlFolder = scratchFolder() + "/curl";
    const QStringList arguments = curlArguments(book, curlFolder);
    double curl = qInf();
    double reader = qInf();
    // In turns, so that a busy spell of the machine falls on both.
    for (int round = 0; round < rounds; ++round) {
        curl = std::min(curl, millisecondsFor([&] {
                            require(QProcess::execute("curl", arguments) == 0, "curl failed");
                        }));
        QDir(curlFolder).removeRecursively();

        QString folder;
        reader = std::min(reader, millisecondsFor([&] { folder = service.download(book); }));
        // Checked outside the timed part, and before the folder is deleted, so that a reader that
        // skips files cannot win.
        require(QDir(folder + "pages").entryList(QDir::Files).size() == fileCount, "Files are missing");
        QDir(folder).removeRecursively();
    }

    report({.label = QStringLiteral("%1 files of %2 KB").arg(fileCount).arg(photo.size() / 1000),
            .value = reader,
            .unit = "ms",
            .reference = QStringLiteral("curl: %1 ms").arg(qRound(curl)),
            .limit = 2 * curl});
}

[[maybe_unused]] const bool added =
    addScenario({"download", "a long book from loopback, against curl", measure});

} // namespace

} // namespace quillo::bench
