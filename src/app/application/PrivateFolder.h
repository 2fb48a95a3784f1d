#pragma once

#include <QString>

namespace quillo {

/// Where the edition of that bookcase keeps its data: a folder of its own, directly inside the application's
/// data folder, whatever the id holds.
QString privateFolder(const QString& bookCaseID);

} // namespace quillo
