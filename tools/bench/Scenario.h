#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace quillo::bench {

/// One thing that the benchmark measures, in a process of its own with an empty private folder. A file in
/// scenarios/ adds itself:
///
///     [[maybe_unused]] const bool added = addScenario({"name", "What it measures", measure});
///
/// It calls report() for each figure, and throws std::runtime_error if what it measures did not work.
struct Scenario {
    const char* name;
    const char* summary;
    void (*measure)();
    bool opensWindow = false; ///< Whether it needs a QGuiApplication.
};

bool addScenario(const Scenario& scenario);
/// In the order of their names.
const std::vector<Scenario>& scenarios();

struct Figure {
    QString label;
    double value = 0;
    QString unit;
    QString reference; ///< What there is to compare it with, in words and figures.
    double limit = 0;  ///< The target is met up to this value.
};

/// Prints the figure beside its reference, its target and the verdict.
void report(const Figure& figure);
bool allTargetsMet();

/// Throws unless `condition` holds.
void require(bool condition, const QString& failure);

/// A folder for the scenario's files, deleted when it ends.
QString scratchFolder();

} // namespace quillo::bench
