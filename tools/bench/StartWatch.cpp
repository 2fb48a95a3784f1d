#include "bench/StartWatch.h"

#include "bench/Measuring.h"
#include "bench/Scenario.h"
#include "bench/StoredShelf.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace quillo::bench {

namespace {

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

} // namespace

// Timed from outside, by what reaches the screen, so that the program is the very one that is shipped.
double millisecondsToShelf(QProcess& process, const QString& program, const QStringList& arguments)
{
    watchScreenUntil(false);
    return millisecondsFor([&] {
        process.start(program, arguments);
        watchScreenUntil(true);
    });
}

void endProgram(QProcess& process)
{
    process.terminate();
    require(process.waitForFinished(), process.program() + " did not end");
}

} // namespace quillo::bench
