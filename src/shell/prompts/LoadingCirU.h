#pragma once

#include "mediaObjects/LoadingCir.h"

namespace quillo {

/// The turning indicator of the message panel, which knows how large its picture is.
class LoadingCirU : public quillo::LoadingCir {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal diameter READ diameter CONSTANT)

public:
    using LoadingCir::LoadingCir;

    qreal diameter() const { return findChild<Graphic*>()->width(); }
};

} // namespace quillo
