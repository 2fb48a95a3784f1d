/*
 * Shows one box as a row and turns input on it into changes. A click asks the list to make the box
 * current, a double click opens the name for editing until endRename stores it, and a drop adds an
 * item to the box. The row holds no copy of the box's data, but passes on the box's own change
 * signal.
 */
#include "collection/CollectionCatRendererMobile2.h"

#include "common/PanelInput.h"
#include "events/CollectionEvent.h"
#include "models/CollectionDataModel.h"
#include "records/VoItem.h"
#include "settings/Settings.h"

namespace quillo {

void CollectionCatRendererMobile2::classBegin()
{
    CollectionRenderer::classBegin();
    loadRenderer("Quillo/Panels/collection/CollectionCatRendererLayout");
    setDoubleClickEnabled(true);
    addEventListener(this, PointerEvent::CLICK, this, &CollectionCatRendererMobile2::choose);
    addEventListener(this, PointerEvent::DOUBLE_CLICK, this, &CollectionCatRendererMobile2::beginRename);
    confine(part("txtName"), KeyEvent::KEY_UP);
}

void CollectionCatRendererMobile2::setData(std::shared_ptr<VoCollectionCat> box)
{
    // A row can be given another box, and changes to the former one must no longer refresh it.
    if (_box)
        _box->disconnect(this);
    _box = std::move(box);
    if (_box)
        connect(_box.get(), &CollectionRecord::changed, this, &CollectionRenderer::dataChanged);
    emit dataChanged();
}

// The event goes out on the list, where the panel listens, not on the row. A row without a list or
// a box does nothing.
void CollectionCatRendererMobile2::choose()
{
    if (list() && _box)
        dispatchEvent(list(), CollectionEvent(CollectionEvent::CAT_CHANGED, index(), _box));
}

// A source with a "dataItem" is something from the open book: it is copied into a new collected
// item that remembers the folder of that book. Otherwise the drop is the panel's own drag, whose
// item is shared, not copied.
void CollectionCatRendererMobile2::takeDrop(QObject* source)
{
    auto& model = CollectionDataModel::getInstance();
    if (const auto item = source ? source->property("dataItem").value<std::shared_ptr<VoItem>>() : nullptr) {
        auto collected = std::make_shared<VoCollectionItem>(QStringLiteral("-1"), *item);
        collected->setBookRootDir(Settings::getInstance().bookRootDir());
        _box->addItem(std::move(collected));
    } else if (model.dragData) {
        // Tells the panel's endDrag to take the item out of the box it came from.
        model.dragMove = true;
        _box->addItem(model.dragData);
    }
}

void CollectionCatRendererMobile2::beginRename()
{
    // A double click in the entry selects a word, and must not bring the former name back.
    if (!_box || !_box->editable() || std::exchange(_isEdit, true))
        return;
    emit isEditChanged();

    QQuickItem* txtName = part("txtName");
    txtName->setProperty("text", _box->catName());
    txtName->forceActiveFocus();
    QMetaObject::invokeMethod(txtName, "selectAll");
}

// The flag is cleared first, so a repeated call returns at once and the name is stored once per
// edit. The name has to be in the box before choose announces it.
void CollectionCatRendererMobile2::endRename()
{
    if (!std::exchange(_isEdit, false))
        return;
    QQuickItem* txtName = part("txtName");
    txtName->setFocus(false);
    _box->setCatName(txtName->property("text").toString());
    emit isEditChanged();
    choose();
}

} // namespace quillo
