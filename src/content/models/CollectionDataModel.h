#pragma once

#include "core/Store.h"
#include "records/VoCollectionCat.h"

namespace quillo {

/// The user's collections, loaded on first use. Edit the boxes and their items in place: every change is
/// saved by itself.
class CollectionDataModel : public QObject {
public:
    static CollectionDataModel& getInstance();

    /// The boxes in display order; the same list for the whole run.
    RecordList<VoCollectionCat>& collectionCats() { return _collectionCats; }
    /// The first box that is not editable, which takes the items collected from a book; null if there is
    /// none.
    std::shared_ptr<VoCollectionCat> defaultCat() const;

    /// Writes the boxes and their items into the store, numbered by the boxes' present positions.
    void saveData();

    // What the collections panel and its rows share while an item is dragged from box to box.
    std::shared_ptr<VoCollectionCat> sourceCat;
    std::shared_ptr<VoCollectionItem> dragData;
    bool dragMove = false; ///< Whether a box has taken the dragged item.

private:
    CollectionDataModel();

    void load();
    void watchBoxes();

    Store& _store;
    RecordList<VoCollectionCat> _collectionCats;
};

} // namespace quillo
