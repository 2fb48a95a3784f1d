/*
 * Sets topics side by side as columns and tells each which part of it the view shows. setTopics()
 * makes the columns, placeColumns() measures and places them, and updatePolish() hands out the
 * sight. Scrolling, resizing and showing only call polish(), so several changes before a frame
 * cost one pass.
 */
#include "topic/TopicItemContainer.h"

namespace quillo {

void TopicItemContainer::classBegin()
{
    LayoutHost::classBegin();
    loadLayout("Quillo/Panels/topic/TopicItemContainerLayout");
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void TopicItemContainer::setTopics(const std::shared_ptr<RecordList<VoTopic>>& topics)
{
    // Unloading the topics that are about to be shown again would leave them without their spreads.
    if (topics != _topics)
        unload();
    // For the same topics unload() was skipped, so the old columns go here, with the page lists
    // left filled.
    _columns.clear();

    _topics = topics;
    for (const auto& topic : *topics) {
        _columns.push_back(std::make_unique<TopicItem>());
        addChild(this, _columns.back().get());
        _columns.back()->setDataTopic(topic);
    }
    placeColumns();
}

void TopicItemContainer::search(const QString& keyword, double radius)
{
    for (const auto& column : _columns)
        column->search(keyword, radius);
    emit contentChanged();
}

void TopicItemContainer::unload()
{
    for (const auto& column : _columns)
        column->unload();
    _columns.clear();
    _topics.reset();
    placeColumns();
}

void TopicItemContainer::setView(QQuickItem* view)
{
    _view = view;
    connect(view, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(view, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    // Scrolling moves the content item, not this row within it, so the parent's position is
    // watched. The row must therefore have its parent before this call.
    connect(parentItem(), &QQuickItem::xChanged, this, &QQuickItem::polish);
    connect(parentItem(), &QQuickItem::yChanged, this, &QQuickItem::polish);
}

bool TopicItemContainer::isEmpty() const
{
    // With no columns at all this is true as well.
    return std::ranges::all_of(_columns, [](const auto& column) { return column->rowCount() == 0; });
}

bool TopicItemContainer::isUnmatched() const
{
    return !isEmpty() && std::ranges::none_of(_columns, &TopicItem::hasMatch);
}

void TopicItemContainer::updatePolish()
{
    // Nothing is lost by skipping: becoming visible asks for another polish.
    if (!isVisible())
        return;
    // Each column expects the sight in its own coordinates: for the second one, at x = 252, a
    // sight starting at 300 starts at 48.
    for (const auto& column : _columns)
        column->showRowsIn(sight().translated(-column->position()));
}

void TopicItemContainer::placeColumns()
{
    const qreal padding = layout()->property("padding").toReal();
    const qreal rowGap = layout()->property("rowGap").toReal();
    const qreal captionHeight = tallestCaption();

    QRectF bounds;
    qreal left = 0;
    for (const auto& column : _columns) {
        column->setPosition({left, padding});
        column->setMeasures(columnWidth, captionHeight, rowGap);
        // The union takes the height of the tallest column and leaves out the gap after the last:
        // two columns are 252 + 217 = 469 wide.
        bounds |= QRectF(left, 0, columnWidth, column->height() + 2 * padding);
        left += columnStep;
    }
    setSize(bounds.size());
    polish();
    emit contentChanged();
}

qreal TopicItemContainer::tallestCaption() const
{
    // The ruler takes on each topic's texts in turn to give the height they need. Topics without
    // rows are passed over, as their caption is never shown.
    QQuickItem* ruler = part("ruler");
    qreal tallest = 0;
    for (const auto& column : _columns) {
        if (column->rowCount() == 0)
            continue;
        ruler->setProperty("subject", column->subject());
        ruler->setProperty("brief", column->brief());
        tallest = std::max(tallest, ruler->implicitHeight());
    }
    return std::ceil(tallest);
}

} // namespace quillo
