/*
 * Turns taps and slides on one icon into a search condition with a radius. Setup waits until the
 * control is both on stage and visible, then follows the sensor's permission. A press shows
 * "down"; leaving the icon while pressed starts a slide, during which the stage's moves change the
 * radius, and endPress() returns to the resting state. Each change of state goes through
 * setCurrentState(), which also decides on the hint, shown and hidden by a single timer id.
 */
#include "topic/GeoController.h"

#include "core/LifeCycle.h"
#include "display/Stage.h"
#include "events/GeoEvent.h"
#include "input/InputEvents.h"
#include "utils/GeoInfo.h"

#include <QLocale>

namespace quillo {

namespace {

constexpr QLatin1String normal("normal");
constexpr QLatin1String down("down");
constexpr QLatin1String disabled("disabled");

constexpr Duration hintDelay = 500ms;
constexpr Duration shortHint = 2000ms;
constexpr Duration longHint = 3000ms;

// The larger the radius, the coarser the slide: at 1000 m a pixel is worth 10 m, at 1001 m 50 m,
// and above 10000 m 100 m.
double metresPerPixel(double radius)
{
    if (radius <= 1000)
        return 10;
    return radius <= 10000 ? 50 : 100;
}

} // namespace

void GeoController::classBegin()
{
    LayoutHost::classBegin();
    loadLayout("Quillo/Panels/topic/GeoControllerLayout");
    _geoIcon = part("geoIcon");
    addEventListener(_geoIcon, PointerEvent::CLICK, this, &GeoController::onTap);
    addEventListener(_geoIcon, PointerEvent::PRESS, this, &GeoController::onPress);
    addEventListener(_geoIcon, PointerEvent::RELEASE, this, &GeoController::endPress);

    // Either being staged or becoming visible may come last, so this event and itemChange() both
    // lead to startWhenShown().
    addEventListener(this, ADDED_TO_STAGE, this, &GeoController::startWhenShown);
}

void GeoController::setGeoEnabled(bool enabled)
{
    // A wish to switch on is granted only with a supported and permitted sensor. Otherwise the
    // state is "disabled", the same as after a tap that switches off.
    _geoEnabled = enabled && _geoSupported && _geoAvalible;
    setCurrentState(_geoEnabled ? normal : disabled);
}

QString GeoController::radiusText() const
{
    if (_radius == 0)
        return QStringLiteral("不限距離");
    // The digits are grouped and have no decimals: 1050 reads "1,050 公尺".
    return QStringLiteral("%1 公尺").arg(
        QLocale(QLocale::Chinese, QLocale::Taiwan).toString(_radius, 'f', 0));
}

void GeoController::itemChange(ItemChange change, const ItemChangeData& data)
{
    LayoutHost::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        startWhenShown();
}

void GeoController::startWhenShown()
{
    // The exchange comes last, so _started is set only once the item is on stage and visible; an
    // earlier call leaves the setup still to do.
    if (!isOnStage() || !isVisible() || std::exchange(_started, true))
        return;

    GeoInfo& geoInfo = GeoInfo::getInstance();
    _geoSupported = geoInfo.isSupported();
    followPermission();
    if (!_geoSupported) {
        setEnabled(false);
        setVisible(false);
        return;
    }

    addEventListener(&LifeCycle::instance(), LifeCycle::ACTIVATE, this, &GeoController::followPermission);
    addEventListener(&geoInfo, LocationSensor::STATUS, this, [this] {
        followPermission();
        announceRadius();
    });
}

void GeoController::followPermission()
{
    _geoAvalible = GeoInfo::getInstance().isAllowable();
    setGeoEnabled(true);
    GeoInfo::getInstance().refresh();
}

void GeoController::announceRadius()
{
    dispatchEvent(this, GeoEvent(GeoEvent::RADIUS_CHANGE, _radius));
}

void GeoController::onTap(PointerEvent& event)
{
    event.stopPropagation();
    setGeoEnabled(!_geoEnabled);
    // A tap that cannot switch the condition on changes no state, but deserves the reason.
    if (!_geoAvalible)
        scheduleHint(longHint);
    announceRadius();
}

void GeoController::onPress(PointerEvent& event)
{
    event.stopPropagation();
    if (!_geoEnabled)
        return;
    setCurrentState(down);
    // Listening for this only from the press on keeps a pointer that merely passes over the icon
    // from starting a slide.
    addEventListener(_geoIcon, PointerEvent::ROLL_OUT, this, &GeoController::onSlideStart);
}

void GeoController::onSlideStart(PointerEvent& event)
{
    removeEventListener(_geoIcon, PointerEvent::ROLL_OUT, this);
    if (!_geoEnabled)
        return;

    // A slide that happens to end on the icon must not switch the condition off.
    stage()->cancelClick();
    _posX = event.stagePosition.x();
    // In the capture phase the stage hears of the pointer before the items beneath it, so stopping
    // the event keeps them out of the slide.
    addEventListener(stage(), PointerEvent::MOVE, this, &GeoController::onSlide, Phase::Capture);
    addEventListener(stage(), PointerEvent::RELEASE, this, &GeoController::onSlideEnd, Phase::Capture);
}

void GeoController::onSlide(PointerEvent& event)
{
    event.stopPropagation();
    if (!_geoEnabled)
        return;

    const double step = metresPerPixel(_radius);
    // _posX moves along with each event, so only the latest movement counts. From 1000 m, 2 pixels
    // to the right give 1020 m; the step is then 50 m, and 1 more pixel gives 1070, floored to
    // 1050 m. Sliding left stops at 0, which means no limit.
    const double moved = _radius + step * (event.stagePosition.x() - _posX);
    _radius = std::max(0.0, std::floor(moved / step) * step);
    _posX = event.stagePosition.x();
    emit radiusTextChanged();
    announceRadius();
}

void GeoController::onSlideEnd(PointerEvent& event)
{
    event.stopPropagation();
    endPress();
}

void GeoController::endPress()
{
    // Serves a plain release as well as the end of a slide, whichever listeners are in place.
    // Setting the unchanged condition again turns "down" back into "normal".
    removeEventListener(_geoIcon, PointerEvent::ROLL_OUT, this);
    removeEventListeners(stage(), this);
    setGeoEnabled(_geoEnabled);
}

void GeoController::setCurrentState(const QString& state)
{
    const QString before = std::exchange(_currentState, state);
    if (state == before)
        return;
    emit currentStateChanged();

    // Switching off gets the long hint and switching on the short one; "down" gets one only the
    // first time. Other changes, such as "down" to "normal", clear the text and any hint still
    // waiting.
    if (state == disabled)
        scheduleHint(longHint);
    else if (state == down ? std::exchange(_showMsg_down, false) : before == disabled)
        scheduleHint(shortHint);
    else
        setMsg({});
}

void GeoController::scheduleHint(Duration duration)
{
    clearTimer(_intervalId);
    _intervalId = setTimeout(this, hintDelay, [this, duration] {
        // The text is chosen after the delay, to suit the state at that moment. setMsg() clears
        // _intervalId, so the timer that hides the hint must be set after it.
        setMsg(hintText());
        _intervalId = setTimeout(this, duration, [this] { setMsg({}); });
    });
}

QString GeoController::hintText() const
{
    if (!GeoInfo::getInstance().isSupported())
        return QStringLiteral("裝置不支援定位功能");
    if (!GeoInfo::getInstance().isAllowable())
        return QStringLiteral("裝置已關閉定位功能");
    return _geoEnabled ? QStringLiteral("按下圖示左右滑動調整搜尋半徑")
                       : QStringLiteral("點擊圖示開啟經緯度搜尋功能");
}

void GeoController::setMsg(const QString& msg)
{
    clearTimer(_intervalId);
    _msg = msg;
    emit msgChanged();
}

} // namespace quillo
