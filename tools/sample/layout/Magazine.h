#pragma once

#include "sample/layout/Issue.h"

namespace quillo::sample {

/// Makes a book of an issue: covers, contents, one spread an article, and a last spread that leads to other
/// issues of the series and to the web page.
publishing::Book magazine(const Issue& issue, const QList<Issue>& series, const QString& webPage);

} // namespace quillo::sample
