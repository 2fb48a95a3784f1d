#pragma once

#include "records/RecordList.h"
#include "records/VoCollectionItem.h"
#include "viewer/FloatMessage.h"

namespace quillo {

class BasicMedia;
class ButtonBar;

/// Shows one item over the whole stage, whose size it follows: its media object, its subject, and its
/// description in one of three text sizes. It can step through the items of a collection box, and add an item
/// of the open book to the default box. Its close button resets it and sends PanelEvent::CLOSE.
class MediaDetailViewer : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subject READ subject NOTIFY itemChanged)
    Q_PROPERTY(QString description READ description NOTIFY itemChanged)
    Q_PROPERTY(bool isTextObject READ isTextObject NOTIFY itemChanged)
    Q_PROPERTY(bool isSoundObject READ isSoundObject NOTIFY itemChanged)
    Q_PROPERTY(bool canCollect READ canCollect NOTIFY itemChanged)
    Q_PROPERTY(bool canStep READ canStep NOTIFY itemsChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY textSizeChanged)
    Q_PROPERTY(int lineHeight READ lineHeight NOTIFY textSizeChanged)

public:
    explicit MediaDetailViewer(QQuickItem* parent = nullptr);
    ~MediaDetailViewer() override;

    /// Forgets the list and the item, which stops whatever is playing.
    void reset();

    /// Shows an item, or none, in the middle text size. Its media object loads once the viewer is on the
    /// stage.
    void setData(std::shared_ptr<VoItem> item);
    /// The items to step through, as they are now.
    void setItems(const std::shared_ptr<const RecordList<VoCollectionItem>>& items);
    /// Shows a collected item, from the folder of its own book, and steps on from its place among the items.
    void setDataCollection(const std::shared_ptr<VoCollectionItem>& collected);

    // Both go round from one end to the other, and do nothing unless canStep().
    void prevMedia() { step(-1); }
    void nextMedia() { step(1); }

    const std::shared_ptr<VoItem>& voItem() const { return _voItem; }
    /// Null for a kind of item that has only its texts to show.
    BasicMedia* mediaObj() const { return _mediaObj.get(); }

    QString subject() const;
    const QString& description() const { return _description; }
    bool isTextObject() const;
    bool isSoundObject() const;
    bool canCollect() const;
    bool canStep() const { return _items.size() > 1; }
    int fontSize() const;
    int lineHeight() const;

signals:
    void itemChanged();
    void itemsChanged();
    void textSizeChanged();

private:
    static constexpr int middleTextSize = 1;

    void fitStage();
    void loadMedia();
    void fitMedia();
    void dropMedia();
    void step(int offset);
    void selectTextSize(int index);
    void addToCollection();
    void close();

    std::shared_ptr<VoItem> _voItem;
    QString _description;
    std::unique_ptr<BasicMedia> _mediaObj;
    std::vector<std::shared_ptr<VoCollectionItem>> _items;
    int _itemIndex = 0;
    int _fontSelectedIndex = middleTextSize;
    FloatMessage _notice;
    QQuickItem* _gpMedia = nullptr;
    ButtonBar* _bbFontSize = nullptr;
};

} // namespace quillo
