#pragma once

#include "controls/LayoutHost.h"
#include "records/VoCollectionCat.h"

namespace quillo {

class CollectionDrag;
class CollectionEvent;
class CollectionList;

/// The user's collections: the boxes, beside the items of the current one. It edits the lists of
/// CollectionDataModel in place. It sends MenuEvent::CLOSE_COLLECTION_CLICK, and a tap on a tile rises
/// through it as MediaObjectEvent::MEDIA_DOUBLE_CLICK.
///
/// Its owner sizes it and slides it. It makes no row or tile until it has first been within the window.
class CollectionBox : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes it.")
    Q_PROPERTY(QObject* accCats READ accCats NOTIFY currentChanged)
    Q_PROPERTY(QObject* accItems READ accItems NOTIFY currentChanged)
    Q_PROPERTY(QString catName READ catName NOTIFY catDataChanged)
    Q_PROPERTY(bool catEditable READ isCatEditable NOTIFY catDataChanged)
    Q_PROPERTY(int itemsCount READ itemsCount NOTIFY catDataChanged)
    Q_PROPERTY(qreal dialogWidth READ dialogWidth CONSTANT)
    Q_PROPERTY(qreal dialogHeight READ dialogHeight CONSTANT)

public:
    explicit CollectionBox(QQuickItem* parent = nullptr);

    using LayoutHost::setSize;
    void setSize(qreal height) { setHeight(height); }

    /// The current box, or null.
    const std::shared_ptr<VoCollectionCat>& catData() const { return _catData; }
    /// The very list of the current box; an empty one if there is no box.
    std::shared_ptr<RecordList<VoCollectionItem>> items() const;
    QString catName() const { return _catData ? _catData->catName() : QString(); }
    bool isCatEditable() const { return _catData && _catData->editable(); }
    int itemsCount() const { return items()->size(); }

    /// The columns of tiles that suit the screen. A narrower window gets fewer.
    static int columnCount();
    static qreal dialogWidth();
    static qreal dialogHeight();
    /// The width of a tile in a list with this much room. It shrinks a little where that fits one more
    /// column.
    Q_INVOKABLE qreal itemW(qreal room) const;
    Q_INVOKABLE static qreal itemH(qreal itemW);

    /// The drag in progress has been dropped on the delete button.
    Q_INVOKABLE void deleteDragged();

signals:
    void currentChanged();
    void catDataChanged();

protected:
    void updatePolish() override;

private:
    QObject* accCats() const;
    QObject* accItems() const;

    void setCatData(std::shared_ptr<VoCollectionCat> box);
    void showBoxAt(int index);
    void followBoxes();
    void addBox(const QString& name);

    void startItemDrag();
    void dropBox();
    void dropItem();
    void endDrag();

    std::shared_ptr<VoCollectionCat> _catData;
    std::shared_ptr<VoCollectionCat> _draggedBox;
    CollectionList* _lstCollectionCats = nullptr;
    CollectionList* _lstCollectionItems = nullptr;
    CollectionDrag* _drag = nullptr;
    bool _inSight = false;
    bool _everInSight = false;
};

} // namespace quillo
