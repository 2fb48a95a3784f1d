#pragma once

#include "collection/CollectionList.h"

namespace quillo {

/// What a box's row and an item's tile share: their place in a list, and the handle `btnDrag` by which they
/// are dragged out of it. One without a list is only a likeness.
class CollectionRenderer : public quillo::LayoutHost {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY statusChanged REQUIRED)
    Q_PROPERTY(QVariant entry READ entry WRITE setEntry NOTIFY dataChanged REQUIRED)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY statusChanged)
    Q_PROPERTY(bool selected READ isSelected NOTIFY statusChanged)
    Q_PROPERTY(bool lifted READ isLifted NOTIFY statusChanged)

public:
    explicit CollectionRenderer(QQuickItem* parent = nullptr);

    /// The list that it lies in, which also gives it its size.
    CollectionList* list() const { return _list; }
    int index() const { return _index; }
    void setIndex(int index);

    /// The record in the form in which a list hands it over.
    virtual QVariant entry() const = 0;
    virtual void setEntry(const QVariant& entry) = 0;
    virtual QObject* record() const = 0;

    bool isHovered() const { return _hovered; }
    bool isSelected() const { return _list && _list->selectedIndex() == _index; }
    /// Whether its record is being dragged.
    bool isLifted() const { return _list && record() && _list->lifted() == record(); }

signals:
    void dataChanged();
    void statusChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    /// Like loadLayout(), and wires the handle.
    void loadRenderer(const QString& name);

private:
    void joinList();
    void setHovered(bool hovered);
    void onHandlePress(PointerEvent& event);

    QPointer<CollectionList> _list;
    int _index = -1;
    bool _hovered = false;
};

} // namespace quillo
