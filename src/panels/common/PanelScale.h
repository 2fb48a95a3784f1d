#pragma once

#include "settings/DeviceInfo.h"

#include <QObject>
#include <QQmlEngine>

#include <cmath>

namespace quillo {

/// Turns the theme's measures into those of this device, for the panels' layouts.
class PanelScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// In whole pixels, so that edges stay sharp.
    Q_INVOKABLE static qreal length(qreal base) { return std::round(base * factor()); }
    Q_INVOKABLE static int font(qreal base) { return int(base * factor()); }
    /// Never so thin that the line disappears.
    Q_INVOKABLE static int line(qreal base) { return std::max(1, font(base)); }

private:
    static qreal factor() { return DeviceInfo::getInstance().factor(); }
};

} // namespace quillo
