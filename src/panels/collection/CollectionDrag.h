#pragma once

#include "controls/LayoutHost.h"
#include "core/Clock.h"

namespace quillo {

class CollectionList;
class VoCollectionCat;
class VoCollectionItem;

/// The likeness of a box or an item that follows the pointer, and the source of Qt's drag. It stands apart
/// from the lists, because the tile that a drag began on may be gone long before the drop.
///
/// A drag's keys are the object name of its list and, unless it is of the default box, "deletable".
class CollectionDrag : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT

public:
    /// After the drop, whether or not anything took it.
    static constexpr EventType END = "dragComplete";

    using LayoutHost::LayoutHost;

    void scrollNearEndsOf(CollectionList* list) { _lists.append(list); }

    /// Lasts until the pointer is released.
    void start(CollectionList* source, const std::shared_ptr<VoCollectionCat>& box);
    void start(CollectionList* source, const std::shared_ptr<VoCollectionItem>& item);

protected:
    void classBegin() override;

private:
    void begin(CollectionList* source, const char* likeness, const QVariant& entry, bool deletable);
    void follow();
    void scrollLists();
    void findTarget();
    void finish();

    QObject* _qtDrag = nullptr;
    QList<CollectionList*> _lists;
    QList<qreal> _scrollPositions;
    CollectionList* _source = nullptr;
    std::unique_ptr<QQuickItem> _likeness;
    TimerId _frameStep = 0;
    Duration _lastFrame{};
};

} // namespace quillo
