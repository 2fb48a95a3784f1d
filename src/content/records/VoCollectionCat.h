#pragma once

#include "records/RecordList.h"
#include "records/VoCollectionItem.h"

namespace quillo {

/// A named box of collected items. It counts as changed when one of its fields, its list or an item in that
/// list has changed.
class VoCollectionCat : public CollectionRecord {
    Q_OBJECT
    Q_PROPERTY(QString catIndex READ catIndex WRITE setCatIndex NOTIFY changed)
    Q_PROPERTY(QString catName READ catName WRITE setCatName NOTIFY changed)
    Q_PROPERTY(quint32 rank READ rank WRITE setRank NOTIFY changed)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY changed)

public:
    /// From a stored record, without items. A field that is missing or of the wrong type takes its default.
    explicit VoCollectionCat(const QJsonObject& record = {});

    /// A box with the same fields and no items.
    std::shared_ptr<VoCollectionCat> clone() const;
    /// The form in which it is stored. The items are stored apart.
    QJsonObject toRecord() const;

    /// Its position when the collections were loaded, or "-1".
    QString catIndex() const { return _catIndex; }
    QString catName() const { return _catName; }
    quint32 rank() const { return _rank; }
    /// False for the default box, which can be neither renamed nor deleted.
    bool editable() const { return _editable; }

    void setCatIndex(const QString& catIndex) { update(_catIndex, catIndex); }
    void setCatName(const QString& catName) { update(_catName, catName); }
    void setRank(quint32 rank) { update(_rank, rank); }
    void setEditable(bool editable) { update(_editable, editable); }

    /// The same list for as long as the box lives. Edit it in place.
    RecordList<VoCollectionItem>& items() { return _items; }
    /// Replaces the items with copies of those that bear this box's index.
    void setItems(const std::vector<std::shared_ptr<VoCollectionItem>>& candidates);
    void addItem(std::shared_ptr<VoCollectionItem> item) { _items.append(std::move(item)); }

private:
    void onItemsChanged();

    QString _catIndex;
    QString _catName;
    quint32 _rank;
    bool _editable;
    RecordList<VoCollectionItem> _items;
};

} // namespace quillo
