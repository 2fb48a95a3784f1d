/*
 * Keeps what the components share about the bookcase: its folder, the book being read, the scale,
 * and three stores. The stores are opened with the instance, and the methods here translate
 * between their JSON values and plain types.
 */
#include "settings/Settings.h"

#include "core/Events.h"
#include "core/ProcessWide.h"
#include "core/Storage.h"
#include "events/ScaleEvent.h"

#include <QDir>

#include <cmath>

namespace quillo {

namespace {

constexpr double smallestScale = 0.5;
constexpr double largestScale = 5;

} // namespace

Settings& Settings::getInstance()
{
    return processWide<Settings>([] { return new Settings; });
}

Settings::Settings()
    : _bookCaseDir(Storage::instance().directory() + "/bookcase/")
    , _soBookStatus(Store::open("QuillosStatus"))
    , _soPubDate(Store::open("QuillosPubDate"))
    , _soPageSnapshotRenewStatus(Store::open("DoruzedEzevErazuvuzEzizaZizedo"))
{
    // Creates the missing parent folders as well, and changes nothing if the folder is already
    // there.
    QDir().mkpath(_bookCaseDir);
}

void Settings::setBookDir(const QString& directory)
{
    if (!directory.isEmpty())
        _bookDir = directory;
}

// The event carries the limited scale and not the argument: 7 is sent as 5. For NaN, fmin()
// returns its other argument, so the result is 5 too.
void Settings::setBookScale(double scale)
{
    // Unlike std::clamp, this also brings NaN, the scale of a book without a size, into the range.
    _bookScale = std::fmax(std::fmin(scale, largestScale), smallestScale);
    dispatchEvent(this, ScaleEvent(ScaleEvent::CHANGE_SCALE, _bookScale));
}

bool Settings::isDownloaded(const QString& directory) const
{
    // Anything but "Y" counts as not downloaded, so a book without an entry needs no case of its
    // own.
    return _soBookStatus.value(directory) == "Y";
}

void Settings::setDownloaded(const QString& directory, bool downloaded)
{
    _soBookStatus.setValue(directory, downloaded ? "Y" : "N");
}

std::optional<double> Settings::storedPubDate(const QString& directory) const
{
    const QJsonValue entry = _soPubDate.value(directory);
    // A number is taken as it is. Text is parsed, which brings back the "nan" or "inf" that
    // storePubDate() writes; a value that is neither gives an empty string here, which fails to
    // parse and so yields no date.
    if (entry.isDouble())
        return entry.toDouble();
    bool isNumber = false;
    const double date = entry.toString().toDouble(&isNumber);
    return isNumber ? std::optional(date) : std::nullopt;
}

void Settings::storePubDate(const QString& directory, double date)
{
    // A store has no number for NaN or infinity, so those are spelt out.
    _soPubDate.setValue(directory,
                        std::isfinite(date) ? QJsonValue(date) : QJsonValue(QString::number(date)));
}

} // namespace quillo
