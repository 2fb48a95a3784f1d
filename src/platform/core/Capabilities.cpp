/*
 * Supplies one mutable record of device values, made on first use with the system's name and path
 * separator; the screen's figures start at their defaults.
 */
#include "core/Capabilities.h"

#include <QDir>

namespace quillo {

namespace {

QString operatingSystem()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_IOS)
    return QStringLiteral("iPhone OS");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac OS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    // Any other system goes by its kernel's name.
    return QSysInfo::kernelType();
#endif
}

} // namespace

Capabilities& Capabilities::current()
{
    static Capabilities capabilities{.os = operatingSystem(), .pathSeparator = QDir::separator()};
    return capabilities;
}

} // namespace quillo
