/*
 * Times the start of the reader with 50 stored books against that of a program that only shows a
 * window in the mark colour. The best of seven starts counts for each, and the reader may take 2.5
 * times as long: a bare window at 120 ms allows 300.
 */
#include "application/PrivateFolder.h"
#include "bench/Scenario.h"
#include "bench/StartWatch.h"
#include "bench/StoredShelf.h"
#include "settings/CaseSettings.h"

#include <QCoreApplication>
#include <QFile>

namespace quillo::bench {

namespace {

constexpr int starts = 7;

double millisecondsToStart(const QString& program, const QStringList& arguments = {})
{
    QProcess process;
    const double time = millisecondsToShelf(process, program, arguments);
    // Outside the measured time, but needed before the next start, which waits until the mark has
    // left the screen.
    endProgram(process);
    return time;
}

void measureStartUp()
{
    // Set before the shelf is stored, and inherited by the programs started later, so that both
    // sides use the scratch folder.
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
