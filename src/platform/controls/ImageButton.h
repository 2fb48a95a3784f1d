#pragma once

#include "controls/Button.h"

namespace quillo {

/// A push button whose skin shows a picture: `source` is an address as Image takes it, or empty for none.
class ImageButton : public quillo::Button {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)

public:
    using Button::Button;

    const QString& source() const { return _source; }
    void setSource(const QString& source);

signals:
    void sourceChanged();

private:
    QString _source;
};

} // namespace quillo
