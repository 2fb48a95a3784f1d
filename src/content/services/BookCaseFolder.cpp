/*
 * Resolves places to paths under the bookcase folder, with pathOf as the gate for the test and
 * both deletions.
 */
#include "services/BookCaseFolder.h"

#include "core/Files.h"
#include "settings/Settings.h"

#include <QDir>

namespace quillo::bookCaseFolder {

std::optional<QString> pathOf(const QString& place)
{
    return confinedPath(Settings::getInstance().bookCaseDir(), place);
}

bool holds(const QString& place)
{
    const auto path = pathOf(place);
    return path && QFileInfo::exists(*path);
}

void removeFile(const QString& place)
{
    if (const auto path = pathOf(place))
        QFile::remove(*path);
}

void removeFolder(const QString& place)
{
    // The check matters most here, as the removal takes everything below the path.
    if (const auto path = pathOf(place))
        QDir(*path).removeRecursively();
}

} // namespace quillo::bookCaseFolder
