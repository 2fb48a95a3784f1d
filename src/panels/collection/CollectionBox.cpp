/*
 * Ties the two lists, the drag and the dialog of the panel to the shared collection records.
 * Whichever way a box is chosen, setCatData makes it the current one, and the list of items
 * follows. A drag passes through three stages: the start notes what is dragged and from which box,
 * a drop or a deletion edits the lists, and endDrag forgets the notes. An item dropped in another
 * box therefore stands in both boxes until endDrag takes it out of its source.
 */
#include "collection/CollectionBox.h"

#include "collection/CollectionDrag.h"
#include "collection/CollectionItemRendererMobile2.h"
#include "collection/CollectionList.h"
#include "collection/NewCatDialog.h"
#include "common/PanelInput.h"
#include "common/PanelScale.h"
#include "display/Stage.h"
#include "events/CollectionEvent.h"
#include "events/MenuEvent.h"
#include "models/CollectionDataModel.h"

namespace quillo {

namespace {

// At UI size factor 1.
constexpr QSizeF tileSize(300, 200);
constexpr qreal tileGap = 10;
constexpr qreal besideTiles = 294 + 2 * 20;
constexpr QSizeF largestDialog(500, 300);

constexpr qreal dialogShareOfScreen = 0.8;

CollectionDataModel& model()
{
    return CollectionDataModel::getInstance();
}

RecordList<VoCollectionCat>& boxes()
{
    return model().collectionCats();
}

// Rounds to the nearest count instead of down, so tiles may have to shrink. At factor 1, a width
// of 1130 leaves 1130 - 334 = 796, and 796 / 310 = 2.57 gives 3 columns. A panel too narrow for
// one tile still gets 1.
int columnsAcross(qreal panelWidth)
{
    const qreal factor = DeviceInfo::getInstance().factor();
    return std::max(1, qRound((panelWidth - besideTiles * factor) / ((tileSize.width() + tileGap) * factor)));
}

template <typename Record>
void remove(RecordList<Record>& list, const std::shared_ptr<Record>& record)
{
    if (const int index = list.indexOf(record); index >= 0)
        list.takeAt(index);
}

/// Moves the record into a gap between the entries, counted while it is still among them.
template <typename Record>
void moveToGap(RecordList<Record>& list, const std::shared_ptr<Record>& record, int gap)
{
    // Taking the record out shifts the later entries down by one. With A B C D, moving A to gap 3
    // becomes a move from 0 to 2 and gives B C A D. The gaps on either side of the record both
    // leave it where it is.
    if (const int from = list.indexOf(record); from >= 0)
        list.move(from, gap > from ? gap - 1 : gap);
}

} // namespace

CollectionBox::CollectionBox(QQuickItem* parent)
    : LayoutHost(parent)
{
    loadLayout("Quillo/Panels/collection/CollectionBoxLayout");
    _lstCollectionCats = part<CollectionList>("lstCollectionCats");
    _lstCollectionItems = part<CollectionList>("lstCollectionItems");
    _drag = part<CollectionDrag>("drag");

    // Adding, removing or moving a box can shift the current one, so its row is looked up again.
    addEventListener(&boxes(), RecordList<VoCollectionCat>::CHANGE, this, &CollectionBox::followBoxes);
    addEventListener(_lstCollectionCats, CollectionEvent::CAT_CHANGED, this,
                     [this](CollectionEvent& event) { setCatData(event.catData); });
    // The list and the panel set each other. The circle ends because setCatData ignores the box it
    // already has, and the list reports an index only when it differs.
    connect(_lstCollectionCats, &CollectionList::selectedIndexChanged, this,
            [this] { showBoxAt(_lstCollectionCats->selectedIndex()); });

    auto* dialog = part<NewCatDialog>("bcNewCat");
    confine(part("btnAddCat"), PointerEvent::CLICK);
    addEventListener(part("btnAddCat"), PointerEvent::CLICK, dialog, &NewCatDialog::open);
    addEventListener(dialog, NewCatDialog::CONFIRM, this, [this, dialog] { addBox(dialog->name()); });

    // A drag begins with the selected entry, so the dragged box is the current one at that moment.
    // It is kept apart because _catData may change during the drag.
    addEventListener(_lstCollectionCats, CollectionList::DRAG_START, this, [this] {
        _draggedBox = _catData;
        _drag->start(_lstCollectionCats, _draggedBox);
    });
    addEventListener(_lstCollectionItems, CollectionList::DRAG_START, this, &CollectionBox::startItemDrag);
    addEventListener(_lstCollectionCats, CollectionList::DROP, this, &CollectionBox::dropBox);
    addEventListener(_lstCollectionItems, CollectionList::DROP, this, &CollectionBox::dropItem);
    addEventListener(_drag, CollectionDrag::END, this, &CollectionBox::endDrag);
    _drag->scrollNearEndsOf(_lstCollectionCats);
    _drag->scrollNearEndsOf(_lstCollectionItems);

    addEventListener(part("btnClose"), PointerEvent::CLICK, this,
                     [this] { dispatchEvent(this, MenuEvent(MenuEvent::CLOSE_COLLECTION_CLICK)); });
    addEventListener(this, REMOVED_FROM_STAGE, &model(), &CollectionDataModel::saveData);
    confine(this, SwipeEvent::SWIPE);

    // Size, position and visibility can each bring the panel into the window. Polishing gathers
    // several such changes into one check in updatePolish.
    addEventListener(this, RESIZE, this, &QQuickItem::polish);
    connect(this, &QQuickItem::xChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    showBoxAt(0);
}

// The pointer shares ownership of the whole box while pointing at its list, so the list outlives a
// change of box for as long as a caller holds it. Without a box each call makes a new list, and
// whatever is put in it is lost.
std::shared_ptr<RecordList<VoCollectionItem>> CollectionBox::items() const
{
    if (!_catData)
        return std::make_shared<RecordList<VoCollectionItem>>();
    return {_catData, &_catData->items()};
}

int CollectionBox::columnCount()
{
    return columnsAcross(DeviceInfo::getInstance().screenWidth());
}

// The share of the screen wins on small screens: at factor 1 and a screen width of 400, min(500,
// 320) gives 320.
qreal CollectionBox::dialogWidth()
{
    const DeviceInfo& device = DeviceInfo::getInstance();
    return std::min(largestDialog.width() * device.factor(), dialogShareOfScreen * device.screenWidth());
}

qreal CollectionBox::dialogHeight()
{
    const DeviceInfo& device = DeviceInfo::getInstance();
    return std::min(largestDialog.height() * device.factor(), dialogShareOfScreen * device.screenHeight());
}

// Each column takes an equal share of the room, less its gap. With 3 columns, a room of 800 and a
// gap of 10, floor(266.67) - 10 = 256, for which itemH gives 171. The lower bound keeps the width
// from turning negative in a tiny room.
qreal CollectionBox::itemW(qreal room) const
{
    const qreal gap = PanelScale::length(tileGap);
    const qreal fitting = std::floor(room / std::min(columnsAcross(width()), columnCount())) - gap;
    return std::clamp(fitting, gap, PanelScale::length(tileSize.width()));
}

qreal CollectionBox::itemH(qreal itemW)
{
    return std::round(itemW * tileSize.height() / tileSize.width());
}

// Runs while the drag is still in progress, as endDrag clears the records it reads. The item is
// taken from its source box, because the current box may have changed on the way. A box that is
// not editable stays.
void CollectionBox::deleteDragged()
{
    if (_draggedBox && _draggedBox->editable()) {
        remove(boxes(), _draggedBox);
        showBoxAt(0);
    } else if (model().dragData) {
        remove(model().sourceCat->items(), model().dragData);
        _lstCollectionItems->setSelectedIndex(items()->isEmpty() ? -1 : 0);
    }
}

void CollectionBox::updatePolish()
{
    const bool inSight = isVisible() && mapRectToScene(boundingRect()).intersects(stage()->boundingRect());
    // Goes on only at the moment the panel comes into sight, not on each later polish while it
    // stays there.
    if (std::exchange(_inSight, inSight) || !inSight)
        return;

    // Books may have been cleared or downloaded again since the panel was last open.
    for (auto* tile : descendants<CollectionItemRendererMobile2>(this))
        tile->loadPreview();
    // The lists given to the layout turn from null to real ones here, once, so the layout has to
    // read them again.
    if (!std::exchange(_everInSight, true))
        emit currentChanged();
}

QObject* CollectionBox::accCats() const
{
    return _everInSight ? &boxes() : nullptr;
}

QObject* CollectionBox::accItems() const
{
    return _everInSight && _catData ? &_catData->items() : nullptr;
}

void CollectionBox::setCatData(std::shared_ptr<VoCollectionCat> box)
{
    // Choosing the same box again must not clear the selected item.
    if (box == _catData)
        return;
    // A deleted box lives on until the tiles have let go of its list.
    const auto former = std::exchange(_catData, std::move(box));
    if (former)
        former->disconnect(this);
    connect(_catData.get(), &CollectionRecord::changed, this, &CollectionBox::catDataChanged);

    followBoxes();
    // The old index counted the items of the former box.
    _lstCollectionItems->setSelectedIndex(-1);
    emit currentChanged();
    emit catDataChanged();
}

// An index outside the list, such as the -1 of no selection, leaves the current box as it is.
void CollectionBox::showBoxAt(int index)
{
    if (index >= 0 && index < boxes().size())
        setCatData(boxes().at(index));
}

void CollectionBox::followBoxes()
{
    _lstCollectionCats->setSelectedIndex(boxes().indexOf(_catData));
}

// The box gets its name before it joins the list, so that its row can show it from the start. The
// current box does not change.
void CollectionBox::addBox(const QString& name)
{
    auto box = std::make_shared<VoCollectionCat>();
    box->setCatName(name);
    boxes().append(std::move(box));
    _lstCollectionCats->scrollToEnd();
}

void CollectionBox::startItemDrag()
{
    const int index = _lstCollectionItems->selectedIndex();
    if (index < 0 || index >= itemsCount())
        return;
    // The source is noted now, since entering another row during the drag changes the current box.
    model().sourceCat = _catData;
    model().dragData = items()->at(index);
    // Stays false unless the item is dropped in another box, which is how endDrag knows whether to
    // remove the original.
    model().dragMove = false;
    _drag->start(_lstCollectionItems, model().dragData);
}

void CollectionBox::dropBox()
{
    moveToGap(boxes(), _draggedBox, _lstCollectionCats->dropIndex());
}

void CollectionBox::dropItem()
{
    // The tiles are those of another box if the drag has crossed its row.
    if (_catData == model().sourceCat) {
        moveToGap(*items(), model().dragData, _lstCollectionItems->dropIndex());
    } else {
        // The original is left in its source here and is removed by endDrag.
        items()->insert(_lstCollectionItems->dropIndex(), model().dragData);
        model().dragMove = true;
    }
    // The index is looked up because a move towards the end lands one place before the gap.
    _lstCollectionItems->setSelectedIndex(items()->indexOf(model().dragData));
}

// Runs after each drag, dropped or not. The shared notes are emptied before any early return, so
// that the next drag does not find old ones.
void CollectionBox::endDrag()
{
    _draggedBox.reset();
    const auto source = std::exchange(model().sourceCat, nullptr);
    const auto item = std::exchange(model().dragData, nullptr);
    if (!item || !model().dragMove)
        return;
    // The item is already in its new box, and the local pointers keep it and the source alive.
    remove(source->items(), item);
    _lstCollectionItems->setSelectedIndex(items()->indexOf(item));
}

} // namespace quillo
