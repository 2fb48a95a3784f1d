#include "application/PrivateFolder.h"
#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "bench/StoredShelf.h"
#include "settings/CaseSettings.h"

#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

namespace quillo::bench {

namespace {

constexpr int starts = 7;
// Through the upper part of the covers, and clear of the loading prompt's own panel.
constexpr qreal watchedHeight = 0.39;

bool screenShowsMark()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size();
    const QImage pixel =
        screen->grabWindow(0, size.width() / 2, int(size.height() * watchedHeight), 1, 1).toImage();
    // The first covers are seen through the dark mask of the loading prompt, which leaves only their hue.
    const QColor color = pixel.pixelColor(0, 0);
    return std::abs(color.hsvHue() - shelfCoverMark.hsvHue()) < 15 && color.hsvSaturationF() > 0.3;
}

void watchScreenUntil(bool showsMark)
{
    const QDeadlineTimer deadline(std::chrono::seconds(20));
    while (screenShowsMark() != showsMark) {
        require(!deadline.hasExpired(), "The screen never changed");
        QThread::msleep(2);
    }
}

// Timed from outside, by what reaches the screen, so that the program is the very one that is shipped.
double millisecondsToStart(const QString& program, const QStringList& arguments = {})
{
    watchScreenUntil(false);
    QProcess process;
    const double time = millisecondsFor([&] {
        process.start(program, arguments);
        watchScreenUntil(true);
    });
    process.terminate();
    require(process.waitForFinished(), program + " did not end");
    return time;
}

void measureStartUp()
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratchFolder()));
    QCoreApplication::setApplicationName("Quillo");
    storeShelf(50, privateFolder(CaseSettings::getInstance().bookCaseID()) + "/bookcase");

    const QString programsFolder = QCoreApplication::applicationDirPath();
    // In turns, so that a busy moment of the machine falls on both alike.
    double bare = qInf();
    double reader = qInf();
    for (int start = 0; start < starts; ++start) {
        bare = std::min(bare,
                        millisecondsToStart(programsFolder + "/quillo-bare-window", {shelfCoverMark.name()}));
        reader = std::min(reader, millisecondsToStart(programsFolder + "/quillo"));
    }
    report({.label = "to the first frame with covers",
            .value = reader,
            .unit = "ms",
            .reference = QStringLiteral("bare window: %1 ms").arg(bare, 0, 'f', 0),
            .limit = 2.5 * bare});
}

[[maybe_unused]] const bool startUpAdded =
    addScenario({"start-up", "a start with 50 stored books, against a bare window", measureStartUp, true});

} // namespace

} // namespace quillo::bench
