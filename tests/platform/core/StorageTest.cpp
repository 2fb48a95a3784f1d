/*
 * Checks that stored data stays whole when a second user, a kill or a damaged file gets in the
 * way. A Storage claims its folder with a lock and sweeps old temporary files once it has the
 * claim. A Store writes its changes to a JSON file after a short delay or on flush(). The tests
 * read that file through a second Store, to see the disk and not the first one's memory.
 */
#include "core/Storage.h"
#include "core/Files.h"
#include "core/Store.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace quillo {
namespace {

QString storePath()
{
    return Storage::instance().directory() + "/stores/s.json";
}

TEST(Files, OnlyNamesInsideTheFolderBecomePaths)
{
    EXPECT_EQ(confinedPath("/case/", "書 #1/a?%20.jpg"), "/case/書 #1/a?%20.jpg");
    EXPECT_EQ(confinedPath("/case", "a/../b//c"), "/case/b/c");
    // Names for the folder itself are turned down along with those that leave it. A bare
    // comparison of beginnings would let ../case2/a through, as /case2 also starts with /case.
    for (const char* name : {"", ".", "a/..", "..", "../case2/a", "a/../../b", "/etc/passwd", ":/qml"})
        EXPECT_EQ(confinedPath("/case", name), std::nullopt) << name;
}

TEST(Storage, ASecondUserIsTurnedAwayAndLeftoversAreSweptOnlyByTheFirst)
{
    const QString folder = Storage::instance().directory() + "/other";
    auto first = std::make_unique<Storage>();
    ASSERT_EQ(first->open(folder), Storage::OpenResult::Opened);
    const QString leftover = first->temporaryDirectory() + "/half";
    test::writeFile(leftover, "x");

    // An attempt that is turned away must not sweep, because the first user may still be writing
    // the file.
    EXPECT_EQ(Storage().open(folder), Storage::OpenResult::InUse);
    EXPECT_TRUE(QFile::exists(leftover));
    first.reset();
    EXPECT_EQ(Storage().open(folder), Storage::OpenResult::Opened);
    EXPECT_FALSE(QFile::exists(leftover));
}

TEST(Storage, ALockThatNamesNoOwnerTurnsAwayOnlyWhileItMayStillBeBeingWritten)
{
    const QString folder = Storage::instance().directory() + "/other";
    const auto openWithLock = [&](const QByteArray& content, qint64 age) {
        test::writeFile(folder + "/lock", content);
        QFile lock(folder + "/lock");
        lock.open(QIODevice::ReadWrite);
        // Comes after the write, which would set the time anew, and needs the file open. A
        // negative age puts the time in the future.
        lock.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
        lock.close();
        return Storage().open(folder);
    };
    // A fresh lock without a name may belong to a process that is about to write it. An hour away
    // in either direction, that no longer counts.
    EXPECT_EQ(openWithLock("", 0), Storage::OpenResult::InUse);
    for (const QByteArray& content : {QByteArray(), QByteArray("\x01\n\xFF\n")}) {
        EXPECT_EQ(openWithLock(content, 3600), Storage::OpenResult::Opened);
        EXPECT_EQ(openWithLock(content, -3600), Storage::OpenResult::Opened);
    }
}

TEST(Store, AChangeIsOnDiskWithinASecond)
{
    Store::open("s").setValue("book", "Y");
    test::advance(1s);
    EXPECT_EQ(Store(storePath()).value("book").toString(), "Y");
}

TEST(Store, AnUnreadableFileIsSetAside)
{
    test::writeFile(storePath(), "{\"book\": ");
    Store& store = Store::open("s");
    // Writing this change would replace the damaged file, so its bytes must have been put aside by
    // then.
    store.setValue("other", 1);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(test::fileContent(storePath() + ".damaged"), "{\"book\": ");
}

TEST(Store, SurvivesAKillInMidWrite)
{
    Store& store = Store::open("s");
    store.setValue("book", "Y");
    ASSERT_TRUE(store.flush());

    // The system ends the process with a signal as soon as the new file outgrows the limit.
    const auto dieWhileWriting = [&] {
        // Runs in the child process that EXPECT_EXIT starts, so the limit and the kill do not
        // touch the test itself. SIGKILL cannot be caught, which leaves no chance to tidy up.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        store.setValue("book", QString(100'000, 'N'));
        store.flush();
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Store(storePath()).value("book").toString(), "Y");
    EXPECT_THAT(QFileInfo(storePath()).dir().entryList(QDir::Files), testing::ElementsAre("s.json"));
}

} // namespace
} // namespace quillo
