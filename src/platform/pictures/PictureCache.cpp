/*
 * Keeps decoded bitmaps by picture key and pixel grid, and makes the ones it lacks on the calling
 * thread or on its workers. One mutex guards the entries, the jobs, the unreadable keys and the
 * byte count. It is released while a picture renders and before a signal is sent. The entry list
 * runs in order of use, so touch() also decides what evict() takes next.
 */
#include "pictures/PictureCache.h"

#include "core/ProcessWide.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr int urgent = -1;

// Even a failed or tiny picture counts for something, or there could be any number of them.
qint64 costOf(const QImage& bitmap)
{
    // The floor is 32 KiB, so 3072 of the smallest entries fill the default budget of 96 MiB.
    return std::max<qint64>(bitmap.sizeInBytes(), 32 << 10);
}

} // namespace

PictureCache& PictureCache::instance()
{
    return processWide<PictureCache>([] { return new PictureCache; });
}

PictureCache::PictureCache()
{
    // Each worker may hold a picture at its full size while it decodes.
    _workers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
}

PictureCache::~PictureCache()
{
    // Jobs not yet started are dropped and running ones are waited for, because they use the
    // members that are about to go.
    _workers.clear();
    _workers.waitForDone();
}

Bitmap PictureCache::find(const PictureSource& source, const PixelGrid& grid)
{
    const QMutexLocker lock(&_mutex);
    const auto entry = touch(source, grid);
    return entry == _entries.end() ? nullptr : entry->bitmap;
}

Bitmap PictureCache::findAnySize(const PictureSource& source)
{
    const QMutexLocker lock(&_mutex);
    Bitmap largest;
    for (const Entry& entry : _entries) {
        if (entry.bitmap && entry.key == source.key() &&
            (!largest || entry.bitmap->width() > largest->width()))
            largest = entry.bitmap;
    }
    return largest;
}

Bitmap PictureCache::obtain(const PictureSource& source, const PixelGrid& grid)
{
    return obtain(source, grid, farAway);
}

Bitmap PictureCache::obtain(const PictureSource& source, const PixelGrid& grid, int distance)
{
    QMutexLocker lock(&_mutex);
    for (auto entry = touch(source, grid); entry != _entries.end(); entry = touch(source, grid)) {
        entry->distance = std::min(entry->distance, distance);
        if (entry->bitmap)
            return entry->bitmap;
        // Waiting releases the mutex, and the entry may be evicted before this thread has it back.
        // The loop therefore looks it up again, and makes the bitmap itself if it is gone.
        _bitmapMade.wait(&_mutex);
    }

    // The entry without a bitmap tells other threads to wait instead of rendering the same thing.
    // The iterator outlasts the unlocked stretch, since evict() passes over such entries and
    // moving list nodes does not invalidate it.
    const auto entry = _entries.insert(_entries.end(), {source.key(), grid, nullptr, distance});
    lock.unlock();
    auto bitmap = std::make_shared<const QImage>(source.render(grid));
    lock.relock();

    entry->bitmap = bitmap;
    _bytes += costOf(*bitmap);
    // The local pointer counts as a holder, so the new bitmap cannot be evicted here, even if it
    // alone exceeds the budget.
    evict(_budget, 0);
    _bitmapMade.wakeAll();
    lock.unlock();
    noteIfUnreadable(*bitmap, source);
    return bitmap;
}

QImage PictureCache::makeOnce(const PictureSource& source, const PixelGrid& grid)
{
    QImage bitmap = source.render(grid);
    noteIfUnreadable(bitmap, source);
    return bitmap;
}

void PictureCache::noteIfUnreadable(const QImage& bitmap, const PictureSource& source)
{
    if (!bitmap.isNull())
        return;
    QMutexLocker lock(&_mutex);
    const bool isNew = !_unreadable.contains(source.key());
    if (isNew)
        _unreadable.insert(source.key());
    // The mutex is not recursive, so a directly connected slot that called back into the cache
    // would deadlock if it were still held.
    lock.unlock();
    if (isNew)
        emit unreadable(source.key());
}

std::shared_ptr<PictureCache::Order> PictureCache::order(PictureSourcePtr source, const PixelGrid& grid)
{
    auto order = std::make_shared<Order>();
    order->grid = grid;
    enqueue({std::move(source), grid, urgent, order});
    return order;
}

bool PictureCache::isUnreadable(const PictureSource& source) const
{
    const QMutexLocker lock(&_mutex);
    return _unreadable.contains(source.key());
}

void PictureCache::prepare(PictureSourcePtr source, const PixelGrid& grid, int distance)
{
    {
        const QMutexLocker lock(&_mutex);
        if (const auto entry = touch(*source, grid); entry != _entries.end()) {
            // An entry that is still being made counts too. Its distance only ever shrinks here,
            // and forgetDistances() is what sets it back.
            entry->distance = std::min(entry->distance, distance);
            return;
        }
    }
    enqueue({std::move(source), grid, distance, {}});
}

void PictureCache::forgetDistances()
{
    const QMutexLocker lock(&_mutex);
    // Jobs with an order stay, since somebody is waiting for them.
    std::erase_if(_jobs, [](const Job& job) { return !job.order; });
    for (Entry& entry : _entries)
        entry.distance = farAway;
}

void PictureCache::setBudget(qint64 bytes)
{
    const QMutexLocker lock(&_mutex);
    _budget = bytes;
    evict(_budget, 0);
}

qint64 PictureCache::bytesHeld() const
{
    const QMutexLocker lock(&_mutex);
    return _bytes;
}

void PictureCache::releaseUnused()
{
    const QMutexLocker lock(&_mutex);
    evict(0, farAway);
}

void PictureCache::waitForWorkers()
{
    _workers.waitForDone();
}

PictureCache::Entries::iterator PictureCache::touch(const PictureSource& source, const PixelGrid& grid)
{
    const auto entry = std::ranges::find_if(
        _entries, [&](const Entry& other) { return other.grid == grid && other.key == source.key(); });
    if (entry != _entries.end())
        _entries.splice(_entries.end(), _entries, entry);
    return entry;
}

void PictureCache::enqueue(Job job)
{
    const QMutexLocker lock(&_mutex);
    _jobs.push_back(std::move(job));
    // The task is not tied to this job. It takes the most pressing one when it runs, and may find
    // none if jobs were dropped meanwhile.
    _workers.start([this] { runNextJob(); });
}

void PictureCache::runNextJob()
{
    QMutexLocker lock(&_mutex);
    std::erase_if(_jobs, [](const Job& job) { return job.order && job.order->expired(); });
    // Orders carry -1 and so come before distances from 0 up. Among equals the oldest job wins.
    const auto next = std::ranges::min_element(_jobs, {}, &Job::distance);
    if (next == _jobs.end())
        return;
    const Job job = std::move(*next);
    _jobs.erase(next);
    lock.unlock();

    // What is on order is protected by being held, and has no claim to stay once it is let go.
    Bitmap bitmap = obtain(*job.source, job.grid, job.order ? farAway : job.distance);
    // The order may have been let go during the decoding. The bitmap then simply stays in the
    // cache.
    if (const auto order = job.order ? job.order->lock() : nullptr) {
        order->bitmap = std::move(bitmap);
        // This must follow the bitmap, which other threads read as soon as they see the flag.
        order->done = true;
        emit orderDone();
    }
}

// Lets go of bitmaps at `nearest` or beyond until the rest fit `budget`.
void PictureCache::evict(qint64 budget, int nearest)
{
    const auto expendability = [](const Entry& entry) {
        // Entries that are held or still being made get -1, below any `nearest` passed in, so they
        // stay. Among equal distances the first in the list goes, which is the least recently
        // used.
        return entry.bitmap && entry.bitmap.use_count() == 1 ? entry.distance : -1;
    };
    while (_bytes > budget) {
        const auto entry = std::ranges::max_element(_entries, {}, expendability);
        if (entry == _entries.end() || expendability(*entry) < nearest)
            return;
        _bytes -= costOf(*entry->bitmap);
        _entries.erase(entry);
    }
}

} // namespace quillo
