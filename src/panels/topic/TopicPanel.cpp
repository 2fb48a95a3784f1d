/*
 * Connects the panel's buttons, keyword field, radius control and wheel to two jobs: moving the
 * view over the topics and searching them. The panel's own scrolling goes through scrollBy(),
 * which keeps the view within the container's bounds. The search button and a change of radius
 * both lead to search(), which hands the keyword and the radius to the container. Mostly vertical
 * wheel turns are kept from the view itself and act through onWheel().
 */
#include "topic/TopicPanel.h"

#include "common/PanelInput.h"
#include "events/GeoEvent.h"
#include "models/BookDataModel.h"
#include "topic/GeoController.h"
#include "topic/TopicItemContainer.h"

namespace quillo {

namespace {

constexpr qreal pixelsPerWheelLine = 50;

} // namespace

TopicPanel::TopicPanel(QQuickItem* parent)
    : LayoutHost(parent)
{
    loadLayout("Quillo/Panels/topic/TopicPanelLayout");
    _view = part("view");
    _txtKeyword = part("txtKeyword");
    _geoController = part<GeoController>("geoController");
    _topicItemContainer = part<TopicItemContainer>("topicItemContainer");
    _topicItemContainer->setView(_view);

    addEventListener(part("btnSearch"), PointerEvent::CLICK, this, &TopicPanel::search);
    addEventListener(_geoController, GeoEvent::RADIUS_CHANGE, this, &TopicPanel::search);
    addEventListener(part("btnClear"), PointerEvent::CLICK, this, &TopicPanel::clearSearch);
    addEventListener(part("btnMoveLeft"), PointerEvent::CLICK, this, &TopicPanel::moveLeft);
    addEventListener(part("btnMoveRight"), PointerEvent::CLICK, this, &TopicPanel::moveRight);
    addEventListener(part("scroller"), WheelEvent::WHEEL, this, &TopicPanel::onWheel);
    _view->installEventFilter(this);
    confine(this, SwipeEvent::SWIPE);
    confine(_txtKeyword, KeyEvent::KEY_UP);

    refresh();
}

void TopicPanel::refresh()
{
    // An infinite step back is clamped to 0 on both axes, so the view returns to its start from
    // anywhere.
    scrollBy(-qInf(), -qInf());
    _topicItemContainer->setTopics(BookDataModel::getInstance().topics());
    _txtKeyword->setProperty("text", QString());
}

void TopicPanel::moveLeft()
{
    scrollBy(-TopicItemContainer::columnStep, 0);
}

void TopicPanel::moveRight()
{
    scrollBy(TopicItemContainer::columnStep, 0);
}

void TopicPanel::search()
{
    _topicItemContainer->search(_txtKeyword->property("text").toString(), _geoController->radius());
}

bool TopicPanel::eventFilter(QObject*, QEvent* event)
{
    // The fractions of a notch add up to calls of onWheel(), so the view must not scroll by them as well.
    if (event->type() != QEvent::Wheel)
        return false;
    // A turn of (0, 120) is swallowed here, while (120, 0) goes on to the view; equal amounts go
    // on too.
    const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
    return std::abs(turn.y()) > std::abs(turn.x());
}

void TopicPanel::clearSearch()
{
    _txtKeyword->setProperty("text", QString());
    _geoController->setGeoEnabled(false);
    search();
}

void TopicPanel::onWheel(WheelEvent& event)
{
    event.stopPropagation();
    scrollBy(0, -pixelsPerWheelLine * event.delta);
}

void TopicPanel::scrollBy(qreal across, qreal down)
{
    const auto move = [this](const char* position, qreal distance, qreal hidden) {
        // With 1000 pixels of content in a view of 800, 200 are hidden, so a step of 120 from 150
        // stops at 200 and not at 270. Content smaller than the view makes `hidden` negative, and
        // the outer max() then gives 0.
        const qreal wanted = _view->property(position).toReal() + distance;
        _view->setProperty(position, std::floor(std::max(0.0, std::min(wanted, hidden))));
    };
    // A flick still running would carry the content on from the position set below.
    QMetaObject::invokeMethod(_view, "cancelFlick");
    move("contentX", across, _topicItemContainer->width() - _view->width());
    move("contentY", down, _topicItemContainer->height() - _view->height());
}

} // namespace quillo
