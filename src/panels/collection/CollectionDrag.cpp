/*
 * Runs a single drag from its start to the release of the pointer. Starting it builds a likeness
 * of the entry and listens to the stage; from then on pointer moves and a step on each frame keep
 * the likeness, the scrolling and Qt's drop target in line. The release drops, clears away the
 * likeness and raises END last, so drop handlers can still read what the listeners of END clear.
 */
#include "collection/CollectionDrag.h"

#include "collection/CollectionList.h"
#include "controls/Qml.h"
#include "display/Stage.h"
#include "input/InputEvents.h"
#include "records/VoCollectionCat.h"

#include <QQmlProperty>

namespace quillo {

namespace {

// A tile of full size would hide the rows that it is to be dropped on.
constexpr qreal tileScale = 0.6;

} // namespace

void CollectionDrag::classBegin()
{
    LayoutHost::classBegin();
    // The likeness lies beneath the pointer and would otherwise catch input meant for what is
    // under it.
    setPointerInput(false);
    setVisible(false);
    loadLayout("Quillo/Panels/collection/CollectionDragLayout");
    // Qt Quick offers its drags only as an attached object.
    _qtDrag = QQmlProperty(layout(), "Drag.active", qmlContext(layout())).object();
}

void CollectionDrag::start(CollectionList* source, const std::shared_ptr<VoCollectionCat>& box)
{
    // An item dragged before may have left the holder at the smaller scale.
    part("holder")->setScale(1);
    source->setLifted(box.get());
    begin(source, "row", QVariant::fromValue(box), box->editable());
}

void CollectionDrag::start(CollectionList* source, const std::shared_ptr<VoCollectionItem>& item)
{
    part("holder")->setScale(tileScale);
    source->setLifted(item.get());
    begin(source, "tile", QVariant::fromValue(item), true);
}

void CollectionDrag::begin(CollectionList* source, const char* likeness, const QVariant& entry,
                           bool deletable)
{
    _source = source;

    QQuickItem* holder = part("holder");
    holder->setSize(source->entrySize());
    // The likeness is a new row or tile outside any list, hence the index of -1.
    _likeness = createQmlItem(*part<QQmlComponent>(likeness), holder, {{"index", -1}, {"entry", entry}});
    _likeness->setSize(holder->size());
    setVisible(true);

    QStringList keys{source->objectName()};
    if (deletable)
        keys.append("deletable");
    // The keys must be in place before follow activates the drag, because drop areas compare them
    // when the drag enters.
    _qtDrag->setProperty("keys", keys);

    // The press that began this drag must not also end as a click.
    stage()->cancelClick();
    addEventListener(stage(), PointerEvent::MOVE, this, &CollectionDrag::follow, Phase::Capture);
    addEventListener(stage(), PointerEvent::RELEASE, this, &CollectionDrag::finish, Phase::Capture);
    // Without this, the first frame would count the time since the previous drag and the lists
    // would jump.
    _lastFrame = Clock::instance().now();
    _frameStep = onEveryFrame(this, [this] { scrollLists(); });
    follow();
}

void CollectionDrag::follow()
{
    setPosition(parentItem()->mapFromScene(stage()->pointerPosition()));
    findTarget();
}

void CollectionDrag::scrollLists()
{
    const Duration now = Clock::instance().now();
    // Seconds as a fraction, so that the scrolling speed does not depend on the frame rate.
    const std::chrono::duration<qreal> elapsed = now - std::exchange(_lastFrame, now);

    QList<qreal> positions;
    for (CollectionList* list : std::as_const(_lists)) {
        list->scrollTowards(stage()->pointerPosition(), elapsed.count());
        positions.append(list->scrollPosition());
    }
    // The target is sought again only when a list has really moved, as each search makes the drag
    // leave and enter its target anew.
    if (std::exchange(_scrollPositions, positions) != positions)
        findTarget();
}

void CollectionDrag::findTarget()
{
    // Qt looks for the target when a drag starts, but not when an ancestor moves or a list scrolls beneath
    // it.
    _qtDrag->setProperty("active", false);
    _qtDrag->setProperty("active", true);
}

// Listeners and the frame step go first, so nothing moves the drag during the drop. The last
// follow puts it at the point of release, which may differ from the last move.
void CollectionDrag::finish()
{
    removeEventListeners(stage(), this);
    clearTimer(_frameStep);
    follow();
    QMetaObject::invokeMethod(_qtDrag, "drop");

    setVisible(false);
    // The entry in the list is shown as lifted until here, then the likeness is destroyed.
    _source->setLifted(nullptr);
    _likeness.reset();
    dispatchEvent(this, Event(END));
}

} // namespace quillo
