#pragma once

#include "collection/CollectionRenderer.h"
#include "records/VoCollectionCat.h"

namespace quillo {

/// A box as a row of its list, on which it raises CollectionEvent::CAT_CHANGED when it is tapped, renamed or
/// entered by a dragged item. A double click renames an editable box.
///
/// It takes the drops of the panel's tiles, and of any drag with the key "dataItem" whose source has a
/// property of that name, holding a shared VoItem of the open book.
class CollectionCatRendererMobile2 : public quillo::CollectionRenderer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString catName READ catName NOTIFY dataChanged)
    Q_PROPERTY(bool editable READ isEditable NOTIFY dataChanged)
    Q_PROPERTY(int itemsCount READ itemsCount NOTIFY dataChanged)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY isEditChanged)

public:
    using CollectionRenderer::CollectionRenderer;

    const std::shared_ptr<VoCollectionCat>& data() const { return _box; }
    void setData(std::shared_ptr<VoCollectionCat> box);

    QVariant entry() const override { return QVariant::fromValue(_box); }
    void setEntry(const QVariant& entry) override
    {
        setData(entry.value<std::shared_ptr<VoCollectionCat>>());
    }
    QObject* record() const override { return _box.get(); }

    QString catName() const { return _box ? _box->catName() : QString(); }
    bool isEditable() const { return !_box || _box->editable(); }
    int itemsCount() const { return _box ? _box->items().size() : 0; }
    /// Whether the name is being edited.
    bool isEdit() const { return _isEdit; }

    /// Asks for this box to become the current one.
    Q_INVOKABLE void choose();
    Q_INVOKABLE void takeDrop(QObject* source);
    Q_INVOKABLE void endRename();

signals:
    void isEditChanged();

protected:
    void classBegin() override;

private:
    void beginRename();

    std::shared_ptr<VoCollectionCat> _box;
    bool _isEdit = false;
};

} // namespace quillo
