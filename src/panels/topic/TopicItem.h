#pragma once

#include "records/VoTopic.h"
#include "topic/TopicItemRenderer.h"

#include <map>

namespace quillo {

/// One column of the topic panel: a row for each spread of a topic, the first with the topic's caption. All
/// columns scroll as one, so it is told what part of it is in sight, and has rows only there.
class TopicItem : public quillo::Node {
    Q_OBJECT

public:
    using Node::Node;

    /// Shows the topic's own page list, not a copy.
    void setDataTopic(std::shared_ptr<VoTopic> topic);
    QString subject() const { return _topic ? _topic->subject() : QString(); }
    QString brief() const { return _topic ? _topic->brief() : QString(); }
    int rowCount() const { return _topic ? _topic->dataPages().size() : 0; }

    void search(const QString& keyword, double radius = 0);
    bool hasMatch() const;
    /// Has the thumbnails drop their spreads, empties the topic's page list and forgets it.
    void unload();

    /// Gives the column its size. `captionHeight` is the room beneath the first thumbnail.
    void setMeasures(qreal width, qreal captionHeight, qreal rowGap);
    void showRowsIn(const QRectF& sight);

private:
    void onPagesChanged();
    qreal rowTop(int index) const;
    int rowAt(qreal y) const;

    std::shared_ptr<VoTopic> _topic;
    std::map<int, std::unique_ptr<TopicItemRenderer>> _rows;
    std::vector<std::unique_ptr<TopicItemRenderer>> _spareRows;
    qreal _captionHeight = 0;
    qreal _rowStep = 1;
};

} // namespace quillo
