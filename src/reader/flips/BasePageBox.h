#pragma once

#include "display/Node.h"

namespace quillo {

class SuperRezi;

/// The two half images that lie still under the turning leaves.
class BasePageBox : public Node {
public:
    explicit BasePageBox(const SuperRezi& rezi, QQuickItem* parent = nullptr);

    /// Shows the left half of a spread, taking it from wherever it was. An index outside the book changes
    /// nothing.
    void showPageL(int index);
    void showPageR(int index);
    void reset();

    /// Leaves out the half that a lone leaf at this angle hides completely, so that the first frames of a
    /// jump need not wait for it to be decoded.
    void hideUnder(qreal leafAngle);
    void showBoth();

private:
    const SuperRezi& _rezi;
    Node _left{this};
    Node _right{this};
};

} // namespace quillo
