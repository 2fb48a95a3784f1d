/*
 * Formats times and keeps the slider's thumb, as a fraction of the duration, in step with the play
 * position, with a tip that lives from the start of a change to its end.
 */
#include "media/ScrubBar.h"

#include "controls/Qml.h"

namespace quillo {

QString formatTime(Duration time)
{
    const std::chrono::hh_mm_ss parts(time);
    const auto twoDigits = [](auto part) { return QString::number(part.count()).rightJustified(2, u'0'); };
    const QString lead = time < 1h
                             ? QString::number(parts.minutes().count())
                             : QString::number(parts.hours().count()) + u':' + twoDigits(parts.minutes());
    return lead + u':' + twoDigits(parts.seconds());
}

ScrubBar::ScrubBar(QQuickItem* parent)
    : Slider(parent)
{
    addEventListener(this, CHANGE_START, this, &ScrubBar::showTip);
    addEventListener(this, CHANGE_END, this, [this] { _tip.reset(); });
}

void ScrubBar::setTimes(Duration current, Duration duration)
{
    // The text depends on the duration too, so it can change while the thumb's value does not.
    if (std::exchange(_duration, duration) != duration)
        emit valueChanged();
    // 30 s of 120 s puts the thumb at 0.25. Without a duration it goes to 0, which avoids dividing
    // by zero.
    if (!isDragging())
        setValue(isLoaded() ? qreal(current.count()) / qreal(duration.count()) : 0);
}

void ScrubBar::showTip()
{
    if (auto* dataTip = part<QQmlComponent>("dataTip"))
        _tip = createQmlItem(*dataTip, skin());
}

} // namespace quillo
