#pragma once

#include "display/Node.h"

namespace quillo {

/// Shows its content only inside a rectangle, for the eye and the pointer alike. The content keeps its place
/// in the coordinates of the mask's parent, wherever the rectangle moves.
class Mask : public Node {
public:
    explicit Mask(QQuickItem* parent = nullptr);

    /// The node that takes what is to be masked.
    Node* content() { return &_content; }

    QRectF rect() const { return {position(), size()}; }
    void setRect(const QRectF& rect);

private:
    Node _content{this};
};

} // namespace quillo
