#pragma once

#include "controls/LayoutHost.h"
#include "core/Clock.h"

#include <QQmlComponent>

namespace quillo {

class PointerEvent;

/// A scrolling list of boxes or of tiles. Its entries are dragged by their handles, and it takes the drops of
/// the drags that began in it, which carry its object name as their key. It only reports: the panel edits the
/// records.
class CollectionList : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* model MEMBER _model NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent* delegate MEMBER _delegate NOTIFY delegateChanged)
    /// An entry with the gap that follows it.
    Q_PROPERTY(qreal cellWidth MEMBER _cellWidth NOTIFY cellWidthChanged)
    Q_PROPERTY(qreal cellHeight MEMBER _cellHeight NOTIFY cellHeightChanged)
    Q_PROPERTY(qreal gap MEMBER _gap NOTIFY gapChanged)
    /// Whether the entries stand side by side, in the middle of the list.
    Q_PROPERTY(bool tiled MEMBER _tiled NOTIFY tiledChanged)
    Q_PROPERTY(qreal gridLeft READ gridLeft NOTIFY gridChanged)
    Q_PROPERTY(qreal gridTop READ gridTop NOTIFY gridChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    /// The pointer has moved away with the handle of the selected entry.
    static constexpr EventType DRAG_START = "dragStart";
    /// A drag has been dropped at dropIndex().
    static constexpr EventType DROP = "dragDrop";

    using LayoutHost::LayoutHost;

    /// -1 for none.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    /// The record that is being dragged out of this list, or null.
    QObject* lifted() const { return _lifted; }
    void setLifted(QObject* record);

    QSizeF entrySize() const { return {_tiled ? _cellWidth - _gap : _cellWidth, _cellHeight - _gap}; }

    /// The handle of an entry has been pressed. Until the release, the list shows no scroll indicator.
    void holdHandle(const QPointF& stagePosition);

    /// The number of entries before the gap that the drag last pointed at.
    int dropIndex() const { return _dropIndex; }
    Q_INVOKABLE void aimAt(qreal x, qreal y);
    Q_INVOKABLE void dropAt(qreal x, qreal y);

    qreal scrollPosition() const;
    /// Scrolls for `seconds` if the point is near the top or the bottom of the list; the nearer, the faster.
    void scrollTowards(const QPointF& stagePosition, qreal seconds);
    void scrollToEnd();

signals:
    void modelChanged();
    void delegateChanged();
    void cellWidthChanged();
    void cellHeightChanged();
    void gapChanged();
    void tiledChanged();
    void gridChanged();
    void selectedIndexChanged();
    void liftedChanged();

protected:
    void classBegin() override;

private:
    int columns() const;
    // Where the cells begin when the list is scrolled to its top.
    qreal gridLeft() const;
    qreal gridTop() const { return _tiled ? _gap : 0; }
    void onHandleMove(PointerEvent& event);
    void releaseHandle();

    QObject* _model = nullptr;
    QQmlComponent* _delegate = nullptr;
    qreal _cellWidth = 1;
    qreal _cellHeight = 1;
    qreal _gap = 0;
    bool _tiled = false;
    int _selectedIndex = -1;
    QObject* _lifted = nullptr;
    int _dropIndex = 0;

    QQuickItem* _view = nullptr;
    QPointF _pressPosition;
    TimerId _skinReturn = 0;
};

} // namespace quillo
