/*
 * Lays publications out as files, for a sample service or in a reader's own folder. Both ways go
 * through writeBook() and writeBookcase(), which gather generated XML and pictures in a Files map
 * and hand it to writeFiles(). When publishing, the small date files come after the content they
 * date, so an exception on the way leaves an earlier date in place.
 */
#include "publishing/Publisher.h"

#include "publishing/FixturePictures.h"

#include <QDir>
#include <QThread>

#include <atomic>
#include <future>

namespace quillo::publishing {

namespace {

// Making a file's content is the slow part, so all cores share the files.
void writeFiles(const Files& files, const QString& folder)
{
    const QStringList names = files.keys();
    std::atomic<qsizetype> next = 0;
    // Each worker claims the next unclaimed index, so no two write the same file and a slow file
    // holds up only its own worker.
    const auto work = [&] {
        for (qsizetype index = next++; index < names.size(); index = next++)
            files[names[index]].writeTo(folder + '/' + names[index]);
    };

    std::vector<std::future<void>> workers(std::min<qsizetype>(QThread::idealThreadCount(), names.size()));
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, work);
    // get() rethrows a worker's exception. The futures not yet asked then wait in their
    // destructors, so no worker outlives the locals it refers to.
    for (std::future<void>& worker : workers)
        worker.get();
}

void writeBook(const Book& book, const QString& folder)
{
    // The update list names the book's own files, not these two documents.
    Files files{{"index.xml", indexXml(book)},
                {"updatelist.xml", updateListXml(book.files.keys(), book.date)}};
    files.insert(book.files);
    writeFiles(files, folder);
}

void writeBookcase(const Bookcase& bookcase, const QString& documentFolder, const QString& coverFolder)
{
    Files covers;
    for (const Book& book : bookcase.books) {
        // The book's separate shelf cover comes first, then its cover file; if both are null, a
        // plain picture takes their place.
        const FileContent cover = book.shelfCover.isNull() ? book.files[book.cover] : book.shelfCover;
        covers[book.shelfCoverFile()] = cover.isNull() ? solidPicture(Qt::darkCyan, {250, 325}) : cover;
    }
    writeFiles(covers, coverFolder);
    writeFiles({{"bookCase.xml", bookcaseXml(bookcase)},
                {"updatelist.xml", updateListXml(covers.keys(), bookcase.date)}},
               documentFolder);
}

} // namespace

void publish(const Bookcase& bookcase, const QString& serviceFolder)
{
    for (const Book& book : bookcase.books)
        publishBook(book, serviceFolder);
    const QString folder = serviceFolder + "/bookcases/" + bookcase.id;
    writeBookcase(bookcase, folder, serviceFolder + "/covers/" + bookcase.pubDbid());
    FileContent(QByteArray::number(bookcase.date)).writeTo(folder + "/pubDate.txt");
}

void publishBook(const Book& book, const QString& serviceFolder)
{
    writeBook(book, serviceFolder + "/books/" + book.pubDbid());
    FileContent(QByteArray::number(book.date)).writeTo(serviceFolder + "/dates/" + book.id + ".txt");
}

void publishWebFile(const QString& path, const FileContent& content, const QString& serviceFolder)
{
    content.writeTo(serviceFolder + "/web/" + path);
}

void installBookcase(const Bookcase& bookcase, const QString& bookcaseFolder)
{
    writeBookcase(bookcase, bookcaseFolder, bookcaseFolder);
}

QString installBook(const Book& book, const QString& bookcaseFolder)
{
    const QString folder = QDir(bookcaseFolder).filePath(book.directory());
    writeBook(book, folder);
    return folder + '/';
}

} // namespace quillo::publishing
