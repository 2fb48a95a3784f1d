/*
 * Keeps the list of scenarios and prints the figures that they report. Scenarios add themselves
 * while static variables are initialised, before main() runs. Each report() also feeds the one
 * verdict that allTargetsMet() returns.
 */
#include "bench/Scenario.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace quillo::bench {

namespace {

bool targetsMet = true;

std::vector<Scenario>& registry()
{
    // Made at the first call, because scenarios in other files may register before this file's own
    // variables are initialised.
    static std::vector<Scenario> all;
    return all;
}

QString amount(double value, const QString& unit)
{
    // Shows about three digits: 3.14159 becomes 3.14, 42.42 becomes 42.4 and 250.3 becomes 250.
    return QString::number(value, 'f', value < 10 ? 2 : value < 100 ? 1 : 0) + u' ' + unit;
}

} // namespace

bool addScenario(const Scenario& scenario)
{
    registry().push_back(scenario);
    // Compares the text of the names; the bare pointers would sort by address.
    std::ranges::sort(registry(), {}, [](const Scenario& other) { return std::string_view(other.name); });
    return true;
}

const std::vector<Scenario>& scenarios()
{
    return registry();
}

void report(const Figure& figure)
{
    const bool met = figure.value <= figure.limit;
    // One missed target stays missed, whatever is reported after it.
    targetsMet = targetsMet && met;
    QTextStream(stdout) << QStringLiteral("  %1 %2   target ≤ %3 %4 %5\n")
                               .arg(figure.label.leftJustified(44),
                                    amount(figure.value, figure.unit).rightJustified(10),
                                    amount(figure.limit, figure.unit).leftJustified(10),
                                    QLatin1String(met ? "ok    " : "MISSED"), figure.reference);
}

bool allTargetsMet()
{
    return targetsMet;
}

void require(bool condition, const QString& failure)
{
    if (!condition)
        throw std::runtime_error(failure.toStdString());
}

QString scratchFolder()
{
    // Static, as the stores are written while the application object goes.
    static const QTemporaryDir folder;
    return folder.path();
}

} // namespace quillo::bench
