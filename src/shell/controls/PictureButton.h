#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

/// One of the theme's pictures as a button without a skin: its whole bounds take the pointer, under the hand
/// cursor. It is as large as the picture, unless it is given a size to stretch the picture to.
class PictureButton : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++.")
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

public:
    /// A side that is not positive keeps the picture's own length.
    PictureButton(QString picture, QString accessibleName, qreal width = 0, qreal height = 0);

    const QString& picture() const { return _picture; }
    const QString& accessibleName() const { return _accessibleName; }

private:
    QString _picture;
    QString _accessibleName;
};

} // namespace quillo
