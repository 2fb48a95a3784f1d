#pragma once

#include <QString>

namespace quillo {

/// The resource path of one of the theme's files. The theme is found by name at run time, never linked to.
inline QString themeFile(const QString& name)
{
    return ":/qml/Quillo/Theme/" + name;
}

} // namespace quillo
