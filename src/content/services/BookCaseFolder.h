#pragma once

#include <QString>

#include <optional>

namespace quillo {

/// The files of the bookcase folder by their places in it. Places come from the content service: one that
/// leaves the folder, or that is the folder itself, has no path, does not exist and is never deleted.
namespace bookCaseFolder {

std::optional<QString> pathOf(const QString& place);
bool holds(const QString& place);
void removeFile(const QString& place);
void removeFolder(const QString& place);

} // namespace bookCaseFolder

} // namespace quillo
