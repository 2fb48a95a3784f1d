#pragma once

#include "records/VoTopic.h"
#include "topic/TopicItem.h"

namespace quillo {

/// The row of columns, one for each topic. It is as large as all of them, but only the thumbnails within
/// sight() exist. Its layout holds the measures that the columns share, so that their rows line up.
class TopicItemContainer : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ isEmpty NOTIFY contentChanged)
    Q_PROPERTY(bool unmatched READ isUnmatched NOTIFY contentChanged)
    Q_PROPERTY(int columnWidth READ fixedColumnWidth CONSTANT)

public:
    static constexpr int columnWidth = 217;
    static constexpr int gap = 35;
    static constexpr int columnStep = columnWidth + gap;

    using LayoutHost::LayoutHost;

    /// Unloads the present columns and makes new ones.
    void setTopics(const std::shared_ptr<RecordList<VoTopic>>& topics);
    /// `radius` is in metres; 0 sets no geographic condition.
    void search(const QString& keyword, double radius = 0);
    /// Drops every column, which empties the page list of its topic.
    void unload();

    /// The scrolling item in whose content the row lies.
    void setView(QQuickItem* view);
    /// The part of the row that the view shows.
    QRectF sight() const { return _view ? mapRectFromItem(_view, _view->boundingRect()) : QRectF(); }

    /// Whether there is no thumbnail at all.
    bool isEmpty() const;
    /// Whether there are thumbnails, and none of them matches the last search.
    bool isUnmatched() const;

signals:
    void contentChanged();

protected:
    void classBegin() override;
    void updatePolish() override;

private:
    static int fixedColumnWidth() { return columnWidth; }

    void placeColumns();
    qreal tallestCaption() const;

    std::shared_ptr<RecordList<VoTopic>> _topics;
    std::vector<std::unique_ptr<TopicItem>> _columns;
    QQuickItem* _view = nullptr;
};

} // namespace quillo
