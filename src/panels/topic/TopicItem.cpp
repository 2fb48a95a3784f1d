/*
 * Keeps renderers only for the rows of a topic that are in sight. setMeasures() fixes the distance
 * between rows, from which showRowsIn() works out the indices it needs, moving renderers between
 * _rows and _spareRows instead of making new ones for each scroll. A change of the page list
 * refills the rows on show.
 */
#include "topic/TopicItem.h"

namespace quillo {

void TopicItem::setDataTopic(std::shared_ptr<VoTopic> topic)
{
    if (_topic)
        removeEventListeners(&_topic->dataPages(), this);
    _rows.clear();
    _topic = std::move(topic);
    if (_topic)
        addEventListener(&_topic->dataPages(), RecordList<PageThumbnail>::CHANGE, this,
                         &TopicItem::onPagesChanged);
}

void TopicItem::search(const QString& keyword, double radius)
{
    if (rowCount() == 0)
        return;
    for (const auto& thumbnail : _topic->dataPages())
        thumbnail->search(keyword, radius);
    _topic->dataPages().refresh();
}

bool TopicItem::hasMatch() const
{
    return _topic && std::ranges::any_of(_topic->dataPages(), &PageThumbnail::isMatch);
}

void TopicItem::unload()
{
    if (!_topic)
        return;
    for (const auto& thumbnail : _topic->dataPages())
        thumbnail->unload();
    _topic->dataPages().clear();
    setDataTopic(nullptr);
}

void TopicItem::setMeasures(qreal width, qreal captionHeight, qreal rowGap)
{
    _captionHeight = captionHeight;
    _rowStep = TopicItemRenderer::boxHeight(width) + rowGap;
    // rowTop() of the count is where one more row would begin, so the last gap comes off. Without
    // rows the difference would be negative, hence the lower bound of 0.
    setSize({width, std::max(0.0, rowTop(rowCount()) - rowGap)});
}

void TopicItem::showRowsIn(const QRectF& sight)
{
    // A column wholly out of sight gives up its spare rows too, not just the visible ones.
    if (!sight.intersects(boundingRect())) {
        _rows.clear();
        _spareRows.clear();
        return;
    }

    const int first = rowAt(sight.top());
    const int last = std::min(rowAt(sight.bottom()), rowCount() - 1);
    for (auto row = _rows.begin(); row != _rows.end();) {
        if (row->first >= first && row->first <= last) {
            ++row;
            continue;
        }
        row->second->setVisible(false);
        _spareRows.push_back(std::move(row->second));
        row = _rows.erase(row);
    }

    for (int index = first; index <= last; ++index) {
        // The lookup inserts a null pointer for an index that has no row yet, which is then filled
        // below.
        auto& row = _rows[index];
        if (row)
            continue;
        if (_spareRows.empty()) {
            row = std::make_unique<TopicItemRenderer>(width());
            addChild(this, row.get());
        } else {
            row = std::move(_spareRows.back());
            _spareRows.pop_back();
        }
        row->setY(rowTop(index));
        row->setCaption(index == 0 ? _topic.get() : nullptr);
        row->setData(_topic->dataPages().at(index));
        row->setVisible(true);
    }
}

void TopicItem::onPagesChanged()
{
    // The map is ordered by index, so this drops exactly the rows beyond the new end of the list.
    _rows.erase(_rows.lower_bound(rowCount()), _rows.end());
    for (const auto& [index, row] : _rows)
        row->setData(_topic->dataPages().at(index));
}

qreal TopicItem::rowTop(int index) const
{
    // The caption lies beneath row 0 and pushes down all later rows: with a caption of 40 and a
    // step of 110 they start at 0, 150 and 260.
    return index == 0 ? 0 : _captionHeight + index * _rowStep;
}

int TopicItem::rowAt(qreal y) const
{
    // A position within the caption still counts as row 0: with those measures 145 gives 0 and 150
    // gives 1.
    return std::max(0, int((y - _captionHeight) / _rowStep));
}

} // namespace quillo
