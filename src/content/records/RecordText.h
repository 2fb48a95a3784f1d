#pragma once

#include <QString>

namespace quillo {

inline QString replaceFirst(QString text, QStringView before, const QString& after)
{
    if (const qsizetype position = text.indexOf(before); position >= 0)
        text.replace(position, before.size(), after);
    return text;
}

/// Compares in upper case, by which "ß" matches "ss"; Qt's case-insensitive search would miss that.
inline bool containsKeyword(const QString& text, const QString& keyword)
{
    const QString upperText = text.toUpper();
    return upperText.contains(keyword.toUpper());
}

} // namespace quillo
