#pragma once

#include "display/Node.h"
#include "pictures/PictureCache.h"

namespace quillo {

/// Shows a PictureSource, sharp and on whole device pixels at any scale. It holds pixels only while it is in
/// sight: on the stage, visible, not fully transparent, and neither clipped away nor outside the window.
/// Being covered by something else does not count, so give what lies under an opaque cover an opacity of 0.
///
/// A picture is checked only when its pixels are first made, so one whose header reads may yet turn out not
/// to decode, wherever it is then shown. The node then shows nothing and sends UNREADABLE, from the event
/// loop and once for each picture that it is given.
class Picture : public quillo::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY optionsChanged)
    Q_PROPERTY(bool asynchronous READ isAsynchronous WRITE setAsynchronous NOTIFY optionsChanged)

public:
    static constexpr EventType UNREADABLE = "unreadable";

    enum FillMode {
        Stretch,   ///< Each axis scaled on its own.
        Letterbox, ///< As large as fits with its proportions kept, centred.
        Crop,      ///< As small as covers the bounds with its proportions kept, centred and clipped.
    };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr);
    ~Picture() override;

    const PictureSourcePtr& picture() const { return _picture; }
    /// Also makes the picture's natural size the node's implicit size.
    void setPicture(PictureSourcePtr picture);

    FillMode fillMode() const { return _fillMode; }
    void setFillMode(FillMode mode);

    /// Whether the picture may stay blank until a worker has made it, as in a scrolling list. Otherwise a
    /// frame waits for it.
    bool isAsynchronous() const { return _asynchronous; }
    void setAsynchronous(bool asynchronous);

    /// Cuts the pixels for the node standing at `position` in `reference`, wherever it is really shown. For a
    /// picture that travels (on a turning leaf, say) and must match its surroundings when it comes to rest.
    void setRestingPlace(QQuickItem* reference, const QPointF& position);

    /// Leaves the sides of the picture undrawn, where its owner knows that something opaque lies over them.
    /// Without a graphics processor, every pixel that is drawn over costs time.
    void setCoveredMargins(const QMarginsF& margins);
    /// Holds no pixels and draws nothing while something else shows what is in sight of it. It still takes
    /// the pointer where it would be drawn.
    void setShownElsewhere(bool elsewhere);
    /// Whether it has pixels to show, if only a stand-in.
    bool hasPixels() const { return _bitmap != nullptr; }

    /// The bitmap that the picture is cut for while it stands turned, and the part of the node that bitmap
    /// covers, whether or not it is shown. Null without a picture or a window.
    std::optional<std::pair<PixelGrid, QRectF>> turnedPlacement() const;

    /// Has the workers make every picture at and below `root`, hidden ones too, as they would be needed if
    /// `root` stood at the origin of `reference`, which is on the stage. See PictureCache::prepare().
    static void prepareAhead(QQuickItem* root, const QQuickItem* reference, int distance);

    /// The part of the node's plane that the picture covers.
    virtual QRectF contentRect() const;
    bool contains(const QPointF& point) const override;

signals:
    void optionsChanged();

protected:
    /// Sends UNREADABLE.
    virtual void reportUnreadable();

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;

    /// What is shown, if anything: null while the picture is out of sight or not made yet.
    const Bitmap& bitmap() const { return _bitmap; }

private:
    friend class Presenter;

    enum class Readiness { Ready, Provisional, Blank };

    Readiness requestPixels(qint64& allowance);
    void awaitPixels();
    void releasePixels();
    void show(Bitmap bitmap, const PixelGrid& grid);
    void noticeUnreadable();
    /// For a picture that may have turned out unreadable while nobody on the stage showed it.
    void checkLater();
    std::optional<QRectF> rectOnStage() const;
    QRectF restingRect() const;
    qreal totalScale() const;

    PictureSourcePtr _picture;
    FillMode _fillMode = Stretch;
    bool _asynchronous = false;
    QPointer<QQuickItem> _restingReference;
    QPointF _restingPosition;
    QMarginsF _coveredMargins;
    bool _shownElsewhere = false;

    PixelGrid _wantedGrid;
    std::shared_ptr<PictureCache::Order> _order;
    Bitmap _bitmap;
    PixelGrid _bitmapGrid;
    QRectF _drawnRect;
    bool _contentChanged = false;
    bool _toldUnreadable = false;
};

} // namespace quillo
