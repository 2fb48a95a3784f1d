#pragma once

#include "collection/CollectionRenderer.h"
#include "records/VoCollectionItem.h"

namespace quillo {

class Image;

/// A collected item as a tile: its preview, with a badge for a video or a sound, or else its texts. A tap
/// raises a bubbling MediaObjectEvent::MEDIA_DOUBLE_CLICK with the item.
class CollectionItemRendererMobile2 : public quillo::CollectionRenderer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentState READ currentState NOTIFY dataChanged)
    Q_PROPERTY(QString subject READ subject NOTIFY dataChanged)
    Q_PROPERTY(QString desp READ desp NOTIFY dataChanged)
    Q_PROPERTY(bool showsTexts READ showsTexts NOTIFY showsTextsChanged)

public:
    using CollectionRenderer::CollectionRenderer;

    const std::shared_ptr<VoCollectionItem>& data() const { return _item; }
    void setData(std::shared_ptr<VoCollectionItem> item);

    QVariant entry() const override { return QVariant::fromValue(_item); }
    void setEntry(const QVariant& entry) override
    {
        setData(entry.value<std::shared_ptr<VoCollectionItem>>());
    }
    QObject* record() const override { return _item.get(); }

    /// "none" without an item; else "txt", "video", "sound" or "otherType", by its kind.
    QString currentState() const;
    QString subject() const;
    /// As much of the description as a tile could ever show.
    QString desp() const;
    /// The address of the preview.
    QString preImage() const;
    /// True for a text, and for an item whose preview cannot be had, as when its book has been cleared.
    bool showsTexts() const { return _showsTexts; }

    void loadPreview();

signals:
    void showsTextsChanged();

protected:
    void classBegin() override;

private:
    void setShowsTexts(bool shows);
    void onTap();

    std::shared_ptr<VoCollectionItem> _item;
    Image* _imgPreview = nullptr;
    bool _showsTexts = false;
};

} // namespace quillo
