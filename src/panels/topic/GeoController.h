#pragma once

#include "controls/LayoutHost.h"
#include "core/Clock.h"

namespace quillo {

class PointerEvent;

/// Switches the geographic condition of the topic search with a tap on its icon, and sets the radius with a
/// slide that starts there. Sends GeoEvent::RADIUS_CHANGE when the search is to run again. Its states are
/// "normal", "down" and "disabled".
///
/// It looks for the sensor when it is first shown, and hides for good if there is none.
class GeoController : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString radiusText READ radiusText NOTIFY radiusTextChanged)
    Q_PROPERTY(QString msg READ msg NOTIFY msgChanged)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)

public:
    using LayoutHost::LayoutHost;

    bool geoEnabled() const { return _geoEnabled; }
    /// Stays off unless the sensor is there and allowed. Sends no event.
    void setGeoEnabled(bool enabled);
    /// In metres; 0 while the condition is off.
    double radius() const { return _geoEnabled ? _radius : 0; }

    QString radiusText() const;
    /// The hint on show, or the empty text.
    const QString& msg() const { return _msg; }
    const QString& currentState() const { return _currentState; }

signals:
    void radiusTextChanged();
    void msgChanged();
    void currentStateChanged();

protected:
    void classBegin() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void startWhenShown();
    void followPermission();
    void announceRadius();

    void onTap(PointerEvent& event);
    void onPress(PointerEvent& event);
    void onSlideStart(PointerEvent& event);
    void onSlide(PointerEvent& event);
    void onSlideEnd(PointerEvent& event);
    void endPress();

    void setCurrentState(const QString& state);
    void scheduleHint(Duration duration);
    QString hintText() const;
    void setMsg(const QString& msg);

    QQuickItem* _geoIcon = nullptr;
    bool _started = false;
    bool _geoSupported = false;
    bool _geoAvalible = false;
    bool _geoEnabled = false;
    double _radius = 0;
    qreal _posX = 0;
    QString _currentState = QStringLiteral("normal");
    QString _msg;
    TimerId _intervalId = 0;
    bool _showMsg_down = true;
};

} // namespace quillo
