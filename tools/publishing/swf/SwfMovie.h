#pragma once

#include "publishing/FixtureMedia.h"
#include "publishing/swf/SwfActions.h"
#include "publishing/swf/SwfTimeline.h"

#include <QImage>
#include <QPainterPath>

namespace quillo::publishing {

/// Writes a small SWF animation. Each add...() defines a character and returns the id by which a timeline
/// shows it.
class SwfMovie {
public:
    explicit SwfMovie(QSize size, const QColor& background = Qt::white, int framesPerSecond = 24);

    int addShape(const QPainterPath& outline, const QColor& color);
    int addRectangle(const QRectF& box, const QColor& color);
    /// The image, stretched over the box.
    int addPicture(const QImage& image, const QRectF& box);
    int addClip(const SwfTimeline& timeline);
    /// Looks like the shape, and runs the actions on the timeline that shows it when it is clicked.
    int addButton(int shape, const QByteArray& actions);
    int addSound(const Samples& samples);

    SwfTimeline& timeline() { return _timeline; }
    QByteArray bytes() const;

private:
    int define(int tag, const SwfBytes& body);
    int defineShape(const QPainterPath& outline, const SwfBytes& fill);

    QSize _size;
    int _framesPerSecond;
    SwfBytes _definitions;
    SwfTimeline _timeline;
    int _lastId = 0;
};

} // namespace quillo::publishing
