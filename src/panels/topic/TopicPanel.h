#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

class GeoController;
class TopicItemContainer;
class WheelEvent;

/// The open book's topics as columns of thumbnails, with a search by keyword and by distance. A tap on a
/// matching thumbnail rises through it as PageEvent::JUMP_TO_PAGE.
///
/// Give it the size of the whole shell: it leaves room at its top for the header's bar. It makes no thumbnail
/// while it is hidden.
class TopicPanel : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes it.")

public:
    explicit TopicPanel(QQuickItem* parent = nullptr);

    /// Shows the topics of the book that is open now, from the start, and empties the keyword field.
    void refresh();

    /// Scroll by one column.
    void moveLeft();
    void moveRight();

    /// Dims the thumbnails that do not match the keyword field and the geographic control.
    Q_INVOKABLE void search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearSearch();
    void onWheel(WheelEvent& event);
    void scrollBy(qreal across, qreal down);

    QQuickItem* _view = nullptr;
    QQuickItem* _txtKeyword = nullptr;
    GeoController* _geoController = nullptr;
    TopicItemContainer* _topicItemContainer = nullptr;
};

} // namespace quillo
