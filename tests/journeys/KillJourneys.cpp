/*
 * Kills a reader at random moments and checks what it leaves on disk. The test program plays both
 * roles: the parent publishes the bookcase and starts itself again with a job in the environment,
 * and the child, finding that job, carries it out and reports on stdout. The jobs share one
 * folder, so each begins with what the kill before it left. At the end the parent opens that
 * folder itself and must be able to finish the download.
 */
#include "core/Storage.h"
#include "core/Store.h"
#include "journeys/Journey.h"
#include "models/CollectionDataModel.h"
#include "settings/CaseSettings.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QProcess>
#include <QRandomGenerator>

#include <cstdio>

namespace quillo::test {
namespace {

constexpr int fileCount = 40;

/// The test runs itself again as the victim: a reader in another process, on a private folder and a service
/// that outlive it.
class Killed : public Journey {
protected:
    Killed()
    {
        // Book 1 already has 4 files, so this adds "4" to "39". Each is filled with a byte value
        // of its own, so that one file's content cannot pass for another's.
        for (int i = bookcase.books[0].files.size(); i < fileCount; ++i)
            bookcase.books[0].files.insert(QString::number(i), QByteArray(200'000, char(i)));
    }

    void moveTo(const QString& folder, const QString& rootUrl)
    {
        // The folder and the edition must be set before restart(), whose new application starts
        // from them.
        ASSERT_EQ(Storage::instance().open(folder), Storage::OpenResult::Opened);
        CaseSettings::getInstance().setEdition({.bookCaseID = bookcase.id, .rootUrl = rootUrl});
        restart();
    }

    static void tell(const QByteArray& line)
    {
        // Output to a pipe is buffered, and a kill would discard the buffer; without the flush the
        // parent would also wait in vain for "ready".
        std::puts(line.constData());
        std::fflush(stdout);
    }

    void beTheVictim(const QString& job)
    {
        moveTo(qEnvironmentVariable("QUILLO_VICTIM_FOLDER"), qEnvironmentVariable("QUILLO_VICTIM_SERVICE"));
        if (job == "collect") {
            const auto box = CollectionDataModel::getInstance().collectionCats().at(0);
            // Never ends by itself. A count is reported only a second after its item was added,
            // and from then on the item has to survive a kill.
            for (tell("ready"); true; tell("kept " + QByteArray::number(box->items().size()))) {
                box->addItem(std::make_shared<VoCollectionItem>());
                advance(1s);
            }
        }

        // An earlier run may have left the book downloaded; clearing it brings the download button
        // back. The other jobs need a complete book, and stop at their question, whose 確定 is the
        // trigger.
        if (job == "下載" && button("清除")) {
            choose("清除");
            choose("確定");
        } else if (job != "下載") {
            openBook("1");
            chooseFromMenu("回書櫃");
            choose(job);
        }
        // The point is worked out before "ready", so that only the click lies between that word
        // and the work.
        const QPointF trigger = centreOf(button(job == "下載" ? job : "確定"));
        tell("ready");
        click(trigger);
        settle();
        tell("done");
        (void)waitUntil([] { return false; });
    }

    /// Returns what the victim said.
    QByteArray killDuring(const QString& job)
    {
        QProcess victim;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUILLO_VICTIM_JOB", job);
        environment.insert("QUILLO_VICTIM_FOLDER", folder);
        environment.insert("QUILLO_VICTIM_SERVICE", service.rootUrl());
        // A killed process cannot remove its temporary files, so they are kept inside the test's
        // own folder.
        environment.insert("TMPDIR", Storage::instance().directory());
        victim.setProcessEnvironment(environment);
        victim.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Killed.*"});

        QByteArray said;
        // Gathers all output so far, so a word that arrives in two pieces is still found.
        const auto hasSaid = [&](const char* word) { return (said += victim.readAll()).contains(word); };
        EXPECT_TRUE(waitUntil([&] { return hasSaid("ready"); })) << said.toStdString();
        service.clearRequests();
        // Both download jobs end in 下載 and are killed after 1 to 39 requests; "done" ends the wait
        // if fewer were needed. For the other jobs 0 is met at once.
        const int requests = job.endsWith("下載") ? random.bounded(1, fileCount) : 0;
        EXPECT_TRUE(waitUntil([&] { return service.requests().size() >= requests || hasSaid("done"); }));
        // A further delay of 0 to 299 ms for "collect" and 0 to 3 ms for the rest varies the
        // moment within a step.
        const QDeadlineTimer moment(job == "collect" ? random.bounded(300) : random.bounded(4),
                                    Qt::PreciseTimer);
        EXPECT_TRUE(waitUntil([&] { return moment.hasExpired(); }));
        victim.kill();
        victim.waitForFinished();
        // A request that the victim sent at its last moment may still wait, unread, to be logged among the
        // next run's.
        service.stop();
        EXPECT_TRUE(service.start());
        return said + victim.readAll();
    }

    /// Checks that every file there is whole, and counts them.
    int countWholeFiles() const
    {
        // The .xml files are compared too but not counted, so a complete book gives 40. A folder
        // that does not exist gives 0.
        const QDir book(folder + "/bookcase/book1");
        const QStringList names = book.entryList(QDir::Files);
        for (const QString& name : names) {
            EXPECT_TRUE(fileContent(book.filePath(name)) ==
                        fileContent(service.folder() + "/books/pub1/" + name))
                << name.toStdString();
        }
        return int(std::ranges::count_if(names, [](const QString& name) { return !name.endsWith(".xml"); }));
    }

    QJsonValue stored(const QString& store, const QString& key) const
    {
        return Store(folder + "/stores/" + store + ".json").value(key);
    }

    // Fixed at construction, before moveTo() opens another folder.
    const QString folder = Storage::instance().directory() + "/victim";
    // Without the variable the seed is 1, so a plain run draws the same numbers again.
    QRandomGenerator random{quint32(qEnvironmentVariableIntValue("QUILLO_TEST_SEED") + 1)};
};

TEST_F(Killed, AtAnyMomentTheReaderLosesNothingAndResumes)
{
    // Must come first, or the child would publish and start victims of its own.
    if (qEnvironmentVariableIsSet("QUILLO_VICTIM_JOB"))
        return beTheVictim(qEnvironmentVariable("QUILLO_VICTIM_JOB"));

    service.publish(bookcase);
    int present = 0;
    for (const char* job : {"下載", "重新下載", "collect", "清除", "collect", "下載", "重新下載"}) {
        SCOPED_TRACE(job);
        const QByteArray said = killDuring(job);
        present = countWholeFiles();
        // The status may lag behind the files, but must not claim a complete book too early.
        if (stored("QuillosStatus", "book1") == "Y") {
            EXPECT_EQ(present, fileCount);
        }
        // After "kept 3" at least 3 items must be stored; a fourth may have been saved before it
        // was reported. A victim killed before its first report sets no bound.
        if (const qsizetype last = said.lastIndexOf("kept "); last >= 0) {
            EXPECT_GE(stored("QuillosCollection", "collectionItems").toArray().size(),
                      said.mid(last + 5).trimmed().toInt());
        }
        EXPECT_LE(QDir(folder + "/incoming").entryList(QDir::Files).size(), 1);
    }

    service.clearRequests();
    moveTo(folder, service.rootUrl());
    openBook("1");
    EXPECT_EQ(place(), "1:0");
    // Files that survived the last kill must not be fetched again: with 25 present, exactly 15
    // requests are due.
    EXPECT_EQ(service.requests("GetBookItemFile").size(), fileCount - present);
    EXPECT_EQ(countWholeFiles(), fileCount);
    // No half-written store may remain under another name.
    EXPECT_THAT(
        QDir(folder + "/stores").entryList(QDir::Files),
        testing::Each(testing::ResultOf([](const QString& name) { return name.endsWith(".json"); }, true)));
}

} // namespace
} // namespace quillo::test
