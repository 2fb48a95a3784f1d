#pragma once

#include "pictures/Shape.h"

namespace quillo {

class Page;

/// A stiff leaf that turns about the spine. Its front shows the right half of one spread and its back the
/// left half of a later one, each darkening as the leaf stands up. Its angle is its `rotationY`.
class FlipPage : public Node {
public:
    static constexpr qreal onTheRight = 0;
    static constexpr qreal upright = 90;
    static constexpr qreal onTheLeft = 180;

    /// Laid out for the book that is being read.
    FlipPage();

    /// Lays the leaf out for spreads of this size.
    void setBookSize(const QSizeF& size);

    /// Pictures the spreads if need be, takes their halves and sends FLIP_PAGE_LOAD_COMPLETE. The leaf is
    /// marked as going away from the side that it is on.
    void setPage(int indexL, int indexR, Page& spreadL, Page& spreadR, qreal angle);
    /// Lets go of the half images and forgets all but the angle.
    void clear();

    /// Sends CHANGE_ROTATION_Y. The face that is up takes its half image from wherever it is shown.
    void setRotationY(qreal degrees) override;

    int pageIndexL() const { return _pageIndexL; }
    int pageIndexR() const { return _pageIndexR; }
    quint32 direction() const { return _direction; }
    void setDirection(quint32 direction) { _direction = direction; }
    /// Whether the leaf has been raised above the others in its present turn.
    bool topLayer() const { return _topLayer; }
    void setTopLayer(bool raised) { _topLayer = raised; }

private:
    struct Face {
        explicit Face(FlipPage* leaf);
        void show(bool up, qreal shade);
        void clear();

        Node holder;
        Shape shadow;
        QPointer<Picture> image;
    };

    Face _back{this};
    Face _front{this};
    int _pageIndexL = -1;
    int _pageIndexR = -1;
    quint32 _direction = 0;
    bool _topLayer = false;
};

} // namespace quillo
