/*
 * Keeps a box of collected items and turns changes to its fields, list or items into its one
 * changed() signal. Boxes and items are stored apart and joined again by setItems() through the
 * box index.
 */
#include "records/VoCollectionCat.h"

#include "records/FieldReader.h"

#include <QJsonArray>

namespace quillo {

VoCollectionCat::VoCollectionCat(const QJsonObject& record)
    : _catIndex(record["catIndex"].toString())
    , _catName(record["catName"].toString())
    , _rank(toUint32(record["rank"].toDouble()))
    , _editable(record["editable"].toBool(true))
{
    if (_catIndex.isEmpty())
        _catIndex = unsavedIndex();
    // Connected once the fields are set; from here on each change of the list reaches
    // onItemsChanged().
    addEventListener(&_items, RecordList<VoCollectionItem>::CHANGE, this, &VoCollectionCat::onItemsChanged);
}

std::shared_ptr<VoCollectionCat> VoCollectionCat::clone() const
{
    return std::make_shared<VoCollectionCat>(toRecord());
}

QJsonObject VoCollectionCat::toRecord() const
{
    return {
        {"catIndex", _catIndex}, {"catName", _catName},   {"rank", qint64(_rank)},
        {"editable", _editable}, {"items", QJsonArray()},
    };
}

void VoCollectionCat::setItems(const std::vector<std::shared_ptr<VoCollectionItem>>& candidates)
{
    std::vector<std::shared_ptr<VoCollectionItem>> own;
    for (const auto& item : candidates) {
        // Copies keep the box's edits away from the candidates.
        if (item->catIndex() == _catIndex)
            own.push_back(item->clone());
    }
    _items.assign(std::move(own));
}

void VoCollectionCat::onItemsChanged()
{
    // Runs over the whole list each time; without UniqueConnection, items already connected would
    // signal once more after every list change.
    for (const auto& item : _items)
        connect(item.get(), &CollectionRecord::changed, this, &CollectionRecord::changed,
                Qt::UniqueConnection);
    emit changed();
}

} // namespace quillo
