/*
 * Turns the data model's categories into tabs, keeps one of them selected and scrolls the row to
 * bring a clicked one into sight. refresh() runs once the bar is created and announces the first
 * tab; after that onTabClick() announces each new choice. All scrolling goes through scrollTo(),
 * which animates the viewport's contentX.
 */
#include "bookCase/CategoryBar.h"

#include "core/Tween.h"
#include "events/BookCatEvent.h"
#include "models/BookCaseDataModel.h"
#include "settings/DeviceInfo.h"

namespace quillo {

namespace {

constexpr Duration scrollTime = 300ms;
// Less than all that shows, so that the eye keeps something to hold on to.
constexpr qreal scrollShare = 0.7;
// A longer name is shortened, so that one tab never fills the bar.
constexpr qreal widestTabInHeights = 6;

QString tabStyleName()
{
    const double factor = DeviceInfo::getInstance().factor();
    if (factor < 1)
        return "ButtonCategory";
    return factor > 1 ? "ButtonCategoryL" : "ButtonCategoryM";
}

} // namespace

CategoryBar::CategoryBar(QQuickItem* parent)
    : LayoutHost(parent)
{
    loadLayout("Quillo/Shell/bookCase/CategoryBarLayout");
    _viewport = part("viewport");
    _hgButtonBar = part("hgButtonBar");

    const auto scrollOnClick = [this](const char* button, qreal share) {
        // In a viewport 400 wide, a click moves the row by 280 from wherever it stands, even in
        // the middle of a scroll.
        addEventListener(part(button), PointerEvent::CLICK, this,
                         [this, share] { scrollTo(scrollPosition() + share * _viewport->width()); });
    };
    scrollOnClick("btnScrollLeft", -scrollShare);
    scrollOnClick("btnScrollRight", scrollShare);
    // A running scroll would otherwise go on changing contentX against the user's drag.
    addEventListener(_viewport, PointerEvent::PRESS, this, [this] { killTweensOf(_viewport); });
    addEventListener(this, CREATION_COMPLETE, this, &CategoryBar::refresh);
}

void CategoryBar::refresh()
{
    _arrButton.clear();
    for (const auto& category : *BookCaseDataModel::getInstance().dataCategories()) {
        CategoryButton* tab = _arrButton.emplace_back(std::make_unique<CategoryButton>(category)).get();
        tab->setStyleName(tabStyleName());
        // At an implicit height of 30, a tab gets at most 180.
        tab->setWidth(std::min(tab->implicitWidth(), tab->implicitHeight() * widestTabInHeights));
        addEventListener(tab, PointerEvent::CLICK, this, &CategoryBar::onTabClick);
        addChild(_hgButtonBar, tab);
    }

    // Without categories nothing is announced.
    if (!_arrButton.empty()) {
        _arrButton.front()->setSelected(true);
        announce(*_arrButton.front());
    }
}

void CategoryBar::onTabClick(Event& click)
{
    click.stopImmediatePropagation();
    const auto* clicked = static_cast<CategoryButton*>(click.currentTarget());
    // The click has already flipped the tab, so one that is selected now was not before.
    if (clicked->isSelected())
        announce(*clicked);
    // This also selects the clicked tab again if the click had switched it off, so a choice cannot
    // be undone.
    for (const auto& tab : _arrButton)
        tab->setSelected(tab.get() == clicked);

    // Scrolls no further than needed. In a viewport of 400 at position 0, a tab at 380 that is 100
    // wide moves the row to 80; at position 200, a tab at 50 moves it back to 50. A tab wider than
    // the viewport shows its left end.
    const qreal rightEdgeInSight = clicked->x() + clicked->width() - _viewport->width();
    scrollTo(std::min(std::max(scrollPosition(), rightEdgeInSight), clicked->x()));
}

void CategoryBar::announce(const CategoryButton& tab)
{
    dispatchEvent(this, BookCatEvent(BookCatEvent::CATEGORY_CHANGED, tab.voCateInfo(), true));
}

qreal CategoryBar::scrollPosition() const
{
    return _viewport->property("contentX").toReal();
}

void CategoryBar::scrollTo(qreal position)
{
    // A row shorter than the viewport gives 0 and not a negative end, which std::clamp must not be
    // given.
    const qreal end = std::max(_hgButtonBar->width() - _viewport->width(), 0.0);
    tween(this, _viewport, scrollTime, {{"contentX", std::round(std::clamp(position, 0.0, end))}});
}

} // namespace quillo
