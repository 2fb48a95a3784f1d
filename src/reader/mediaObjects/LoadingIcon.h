#pragma once

#include "pictures/Graphic.h"

namespace quillo {

/// The picture of the loading indicators, centred on the node's origin so that it turns on the spot.
class LoadingIcon : public Node {
public:
    explicit LoadingIcon(QQuickItem* parent = nullptr);

private:
    Graphic _picture{QStringLiteral("assets/graphics/LoadingImage"), this};
};

} // namespace quillo
