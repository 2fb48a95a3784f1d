#pragma once

#include "pictures/Image.h"

namespace quillo {

class ReflectedCover;
class VoBookInfo;

/// One cover of the shelf: a picture as wide as the cover that stands on its bottom edge, the reflection
/// under it, and a click zone. Its origin is the middle of its top edge. Reports by BookCoverEvent.
class BookCover : public Node {
public:
    explicit BookCover(std::shared_ptr<VoBookInfo> bookInfo, qreal width = 250, qreal height = 325,
                       const QColor& floorColor = Qt::black);

    const std::shared_ptr<VoBookInfo>& bookInfo() const { return _bookInfo; }
    const QString& bookDbid() const { return _dbid; }

    /// Takes a path or a web address, and ends in one LOAD_COMPLETE or LOAD_ERROR. The empty address fails
    /// before the call returns. A picture that turns out not to decode once it is shown then goes, with a
    /// LOAD_ERROR after the LOAD_COMPLETE, and leaves an empty cover.
    void loadFile(const QString& address = {});
    /// Does nothing: a cover holds pixels only while it is in sight.
    void destroy() {}

    /// Whether a frame may be drawn without the picture while that is being decoded.
    void setAsynchronous(bool asynchronous) { _picture.setAsynchronous(asynchronous); }
    /// Saves drawing the side of this cover that `front` hides, as the two stand now. Null hides nothing.
    void standBehind(const BookCover* front);
    /// Whether, behind the cover last given to standBehind(), no more shows of it than the first `columns` of
    /// its bitmap from `edge`: its rim, and a column to spare for the soft edge of the front cover.
    bool showsOnlyEdge(Qt::Edge edge, int columns) const;
    /// Picture::turnedPlacement(), as it was at the last standBehind().
    const std::optional<std::pair<PixelGrid, QRectF>>& turnedPlacement() const { return _turned; }
    /// Has the cover hold no pixels and draw nothing, while something else draws its edge.
    void setEdgeShownElsewhere(bool elsewhere) { _picture.setShownElsewhere(elsewhere); }

    const Picture& picture() const { return _picture; }

    static bool isWebAddress(const QString& address);

private:
    void showPicture();
    void reportError();
    qreal widthHiddenBy(const BookCover& front, const QTransform& toFront, Qt::Edge from) const;

    std::shared_ptr<VoBookInfo> _bookInfo;
    QString _dbid;
    QColor _floorColor;
    Image _loader;
    std::shared_ptr<const ReflectedCover> _reflected;
    Picture _picture{this};
    Node _actionZone{this};

    std::optional<std::pair<PixelGrid, QRectF>> _turned;
    /// How far from the left and from the right edge the front cover hides this one.
    std::pair<qreal, qreal> _hidden;
};

} // namespace quillo
