/*
 * Keeps the boxes of the collection in memory and mirrors them to a store. The constructor loads
 * before it listens, so loading does not write back through these listeners. Afterwards a change
 * to a box or to the list saves everything again, as two flat lists joined by the box's position.
 */
#include "models/CollectionDataModel.h"

#include "core/ProcessWide.h"

#include <QJsonArray>

namespace quillo {

namespace {

constexpr QLatin1String boxesKey("collectionCats");
constexpr QLatin1String itemsKey("collectionItems");

std::vector<QJsonObject> recordsOf(const QJsonValue& entry)
{
    // toArray gives an empty array for a missing value, so a new store yields no records.
    std::vector<QJsonObject> records;
    const QJsonArray list = entry.toArray();
    for (const auto& value : list) {
        if (value.isObject())
            records.push_back(value.toObject());
    }
    return records;
}

QJsonObject numbered(QJsonObject record, int position)
{
    // Kept as a string, because load reads it with toString, which would turn a number into "-1".
    record["catIndex"] = QString::number(position);
    return record;
}

} // namespace

CollectionDataModel& CollectionDataModel::getInstance()
{
    return processWide<CollectionDataModel>([] { return new CollectionDataModel; });
}

CollectionDataModel::CollectionDataModel()
    : _store(Store::open("QuillosCollection"))
{
    load();
    watchBoxes();
    addEventListener(&_collectionCats, RecordList<VoCollectionCat>::CHANGE, this, [this] {
        // A box that has just joined the list must be watched too, or its later changes would go
        // unsaved.
        watchBoxes();
        saveData();
    });
}

std::shared_ptr<VoCollectionCat> CollectionDataModel::defaultCat() const
{
    const auto found =
        std::ranges::find_if(_collectionCats, [](const auto& box) { return !box->editable(); });
    return found == _collectionCats.end() ? nullptr : *found;
}

void CollectionDataModel::saveData()
{
    QJsonArray boxes;
    QJsonArray items;
    for (int position = 0; position < _collectionCats.size(); ++position) {
        VoCollectionCat& box = *_collectionCats.at(position);
        boxes.append(numbered(box.toRecord(), position));
        for (const auto& item : box.items())
            items.append(numbered(item->toRecord(), position));
    }
    _store.setValue(boxesKey, boxes);
    _store.setValue(itemsKey, items);
}

void CollectionDataModel::load()
{
    for (const QJsonObject& record : recordsOf(_store.value(boxesKey)))
        _collectionCats.append(std::make_shared<VoCollectionCat>(record));
    // With an empty store, this becomes the only box.
    if (!defaultCat()) {
        const QJsonObject unsorted{{"catName", QStringLiteral("待分類")}, {"editable", false}};
        _collectionCats.insert(0, std::make_shared<VoCollectionCat>(unsorted));
    }

    std::vector<std::shared_ptr<VoCollectionItem>> items;
    // An item without a position gets "-1", which saveData never assigns, as it counts from 0.
    for (const QJsonObject& record : recordsOf(_store.value(itemsKey)))
        items.push_back(std::make_shared<VoCollectionItem>(record["catIndex"].toString("-1"), record));
    for (const auto& box : _collectionCats)
        box->setItems(items);
}

void CollectionDataModel::watchBoxes()
{
    // This runs over all the boxes at each change of the list; the unique connection keeps those
    // already watched from saving twice. It needs a member function, as Qt cannot compare lambdas.
    for (const auto& box : _collectionCats)
        connect(box.get(), &CollectionRecord::changed, this, &CollectionDataModel::saveData,
                Qt::UniqueConnection);
}

} // namespace quillo
