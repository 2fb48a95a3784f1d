#pragma once

#include "pictures/PictureSource.h"

#include <QMutex>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <list>

namespace quillo {

using Bitmap = std::shared_ptr<const QImage>;

/// The one place where pictures cost memory, and the only one with worker threads. It keeps its bitmaps
/// within a byte budget: those that somebody holds are protected, and the rest leave farthest from the reader
/// first, then least recently used. All of it may be called from any thread.
class PictureCache : public QObject {
    Q_OBJECT

public:
    /// A bitmap on order. Dropping the last reference withdraws the order.
    struct Order {
        PixelGrid grid;
        Bitmap bitmap; ///< May be read once `done`.
        std::atomic<bool> done = false;
    };

    static PictureCache& instance();
    ~PictureCache() override;

    /// The bitmap if it is there, else null.
    Bitmap find(const PictureSource& source, const PixelGrid& grid);
    /// The largest bitmap of the picture that is there, to stand in until the right one is.
    Bitmap findAnySize(const PictureSource& source);
    /// The bitmap, made on the calling thread unless it is there or on its way.
    Bitmap obtain(const PictureSource& source, const PixelGrid& grid);
    /// Has a worker make the bitmap before anything else, and emit orderDone().
    std::shared_ptr<Order> order(PictureSourcePtr source, const PixelGrid& grid);

    /// Whether the picture has turned out not to decode, at any size. See unreadable().
    bool isUnreadable(const PictureSource& source) const;
    /// Makes a bitmap on the calling thread that is used at once and not kept, as one that is only cut up.
    /// Notes a picture that turns out not to decode, as obtain() does.
    QImage makeOnce(const PictureSource& source, const PixelGrid& grid);

    /// Has a worker make a bitmap that will be wanted soon, the smallest `distance` first.
    void prepare(PictureSourcePtr source, const PixelGrid& grid, int distance);
    /// The reader has moved: drops the preparations not yet begun, and counts everything as far away until it
    /// is prepared again.
    void forgetDistances();

    void setBudget(qint64 bytes);
    qint64 bytesHeld() const;
    /// Lets go of every bitmap that nobody holds and that has not been prepared.
    void releaseUnused();
    void waitForWorkers();

signals:
    void orderDone();
    /// A picture whose header read has turned out not to decode, on whichever thread tried. Sent once for
    /// each picture, from that thread, so connect it with Qt::QueuedConnection.
    void unreadable(const QString& key);

private:
    static constexpr int farAway = std::numeric_limits<int>::max();

    struct Entry {
        QString key;
        PixelGrid grid;
        Bitmap bitmap; ///< Null while a thread is making it.
        int distance = farAway;
    };
    struct Job {
        PictureSourcePtr source;
        PixelGrid grid;
        int distance;
        std::optional<std::weak_ptr<Order>> order;
    };
    using Entries = std::list<Entry>;

    PictureCache();

    Bitmap obtain(const PictureSource& source, const PixelGrid& grid, int distance);
    /// Emits unreadable() the first time that `bitmap` of `source` is null.
    void noteIfUnreadable(const QImage& bitmap, const PictureSource& source);
    Entries::iterator touch(const PictureSource& source, const PixelGrid& grid);
    void enqueue(Job job);
    void runNextJob();
    void evict(qint64 budget, int nearest);

    mutable QMutex _mutex;
    QWaitCondition _bitmapMade;
    Entries _entries; ///< Least recently used first.
    std::list<Job> _jobs;
    QSet<QString> _unreadable;
    qint64 _budget = qint64(96) << 20;
    qint64 _bytes = 0;
    QThreadPool _workers;
};

} // namespace quillo
