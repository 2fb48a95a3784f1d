#pragma once

#include "controls/LayoutHost.h"
#include "core/Clock.h"

#include <QAbstractItemModel>
#include <QQmlComponent>

namespace quillo {

class PointerEvent;

/// A scrolling list of boxes or of tiles. Its entries are dragged by their handles, and it takes the drops of
/// the drags that began in it, which carry its object name as their key. It only reports: the panel edits the
/// records.
class CollectionList : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* model MEMBER _model NOTIFY modelChanged)
    Q_PROPERTY(QQmlComponent* delegate MEMBER _delegate NOTIFY delegateChanged)
    /// An entry with the gap that follows it.
    Q_PROPERTY(QSizeF cellSize MEMBER _cellSize NOTIFY cellSizeChanged)
    Q_PROPERTY(qreal gap MEMBER _gap NOTIFY gapChanged)
    /// Whether the entries stand side by side, in the middle of the list.
    Q_PROPERTY(bool tiled MEMBER _tiled NOTIFY tiledChanged)
    Q_PROPERTY(QRectF grid READ grid NOTIFY gridChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    /// A line through the gap that a drop would land in.
    Q_PROPERTY(QRectF dropMark MEMBER _dropMark NOTIFY dropMarkChanged)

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

    /// A handle of `renderer` has been pressed. Until the release, the list shows no scroll indicator.
    void holdHandle(const QQuickItem* renderer, const QPointF& stagePosition);
    /// Where that renderer stood, seen from the press.
    QRectF heldRect() const { return _heldRect; }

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
    void cellSizeChanged();
    void gapChanged();
    void tiledChanged();
    void gridChanged();
    void selectedIndexChanged();
    void liftedChanged();
    void dropMarkChanged();

protected:
    void classBegin() override;

private:
    int columns() const;
    /// Where the cells lie when the list is scrolled to its top.
    QRectF grid() const;
    void onHandleMove(PointerEvent& event);
    void releaseHandle();

    QAbstractItemModel* _model = nullptr;
    QQmlComponent* _delegate = nullptr;
    QSizeF _cellSize{1, 1};
    qreal _gap = 0;
    bool _tiled = false;
    int _selectedIndex = -1;
    QObject* _lifted = nullptr;
    int _dropIndex = 0;
    QRectF _dropMark;

    QQuickItem* _view = nullptr;
    QPointF _pressPosition;
    QRectF _heldRect;
    TimerId _skinReturn = 0;
};

} // namespace quillo
