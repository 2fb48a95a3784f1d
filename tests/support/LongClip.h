#pragma once

#include "publishing/FixtureMedia.h"

#include <QPainter>

namespace quillo::test {

/// Half a minute each of red, green and blue: too long for any test to reach its end by chance, and with
/// frames so few and small that it is quickly made.
inline QByteArray longClip(publishing::ClipFormat format = publishing::ClipFormat::Mp4,
                           const publishing::Samples& sound = {})
{
    const auto paintFrame = [](QPainter& painter, double time) {
        painter.fillRect(painter.window(), time < 30 ? Qt::red : time < 60 ? Qt::green : Qt::blue);
    };
    return publishing::video({.format = format,
                              .size = {64, 48},
                              .seconds = 90,
                              .framesPerSecond = 2,
                              .paintFrame = paintFrame,
                              .sound = sound});
}

} // namespace quillo::test
