/*
 * Runs the benchmark scenarios and turns their outcome into an exit status: 0 when the targets are
 * met, 1 when one is missed or a scenario fails, 2 for an unknown name. A single name is measured
 * in this process. With none or several, the program starts itself once for each name, and the
 * child's status decides what is listed as not met.
 */
#include "bench/Scenario.h"
#include "core/Storage.h"
#include "display/Startup.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <memory>

using namespace quillo;
using bench::Scenario;

namespace {

const Scenario* findScenario(const QString& name)
{
    const auto found = std::ranges::find(bench::scenarios(), name, &Scenario::name);
    return found == bench::scenarios().end() ? nullptr : &*found;
}

int printUsage()
{
    QTextStream out(stderr);
    out << "Usage: quillo-bench [scenario...]\nFails if a target is missed. Without a name, runs them all:\n";
    for (const Scenario& scenario : bench::scenarios())
        out << "  " << QString(scenario.name).leftJustified(16) << scenario.summary << '\n';
    return 2;
}

int runHere(const Scenario& scenario, int& argc, char** argv)
{
    prepareProcess();
    // Only a scenario that opens a window pays for a QGuiApplication; the others run without a
    // display.
    const std::unique_ptr<QCoreApplication> application =
        scenario.opensWindow ? std::make_unique<QGuiApplication>(argc, argv)
                             : std::make_unique<QCoreApplication>(argc, argv);
    if (scenario.opensWindow)
        measureScreen();
    Storage::instance().open(bench::scratchFolder() + "/storage");

    QTextStream(stdout) << scenario.name << ": " << scenario.summary << '\n';
    try {
        scenario.measure();
    } catch (const std::exception& error) {
        QTextStream(stdout) << "  FAILED: " << error.what() << '\n';
        return 1;
    }
    return bench::allTargetsMet() ? 0 : 1;
}

// Each gets a process, so that none inherits the singletons, the caches or the heap of another.
int runApart(const QStringList& names, int& argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QStringList failed;
    for (const QString& name : names) {
        // Passing exactly one name sends the child into runHere(), so it starts no further
        // processes. A child that crashes or cannot be started gives a negative number, which
        // counts as not met too.
        if (QProcess::execute(QCoreApplication::applicationFilePath(), {name}) != 0)
            failed.append(name);
    }
    QTextStream(stdout) << (failed.isEmpty() ? "Every target is met" : "Not met: " + failed.join(", "))
                        << '\n';
    return failed.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList names(argv + 1, argv + argc);
    // An unknown name yields a null pointer, which counts as false. An empty list passes and goes
    // on to mean every scenario.
    if (!std::ranges::all_of(names, findScenario))
        return printUsage();
    if (names.size() == 1)
        return runHere(*findScenario(names.first()), argc, argv);

    if (names.isEmpty()) {
        for (const Scenario& scenario : bench::scenarios())
            names.append(scenario.name);
    }
    return runApart(names, argc, argv);
}
