#pragma once

#include <QImage>

#include <memory>

class QVideoFrame;
struct SwsContext;

namespace quillo {

/// Turns decoded frames into images that any scene graph back end can draw. Qt's own VideoOutput needs a GPU
/// back end, and QVideoFrame::toImage() sets up an OpenGL context of its own, which a worker must not.
class FrameConverter {
public:
    /// The frame, scaled down if need be to fit `bounds`. Null if its pixels cannot be read.
    QImage convert(QVideoFrame frame, const QSize& bounds);

private:
    struct Free {
        void operator()(SwsContext* context) const;
    };

    std::unique_ptr<SwsContext, Free> _context;
};

} // namespace quillo
