#pragma once

#include "controls/Slider.h"
#include "core/Clock.h"

namespace quillo {

/// A time as "1:05", or from an hour on as "1:02:05".
QString formatTime(Duration time);

/// The play position within a video. While it is dragged it shows a tip, which the skin's Component `dataTip`
/// makes.
class ScrubBar : public quillo::Slider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timeText READ timeText NOTIFY valueChanged)
    /// Videos are local files, so one is loaded either whole or not at all.
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY valueChanged)

public:
    explicit ScrubBar(QQuickItem* parent = nullptr);

    /// Leaves the thumb alone while the user holds it.
    void setTimes(Duration current, Duration duration);
    /// The time at the thumb.
    Duration time() const { return Duration(qRound64(value() * qreal(_duration.count()))); }
    QString timeText() const { return formatTime(time()); }
    bool isLoaded() const { return _duration > Duration::zero(); }

protected:
    void skinDetaching() override { _tip.reset(); }

private:
    void showTip();

    Duration _duration{};
    std::unique_ptr<QQuickItem> _tip;
};

} // namespace quillo
