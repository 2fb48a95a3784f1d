#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

/// A line of text in a coloured box, which stays for a second and then fades and leaves by itself. One notice
/// can be shown any number of times. The pointer passes through it.
class FloatMessage : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY changed)

public:
    /// The box is cut to whole pixels.
    explicit FloatMessage(qreal width = 175, qreal height = 85);

    const QString& text() const { return _text; }
    int fontSize() const { return _fontSize; }
    void setFontSize(int size);

    /// Starts over, whatever the notice was doing. Without a parent it only takes the text and the place.
    void show(QQuickItem* parent, const QString& text, qreal x, qreal y);

signals:
    void changed();

private:
    QString _text;
    int _fontSize = 22;
};

} // namespace quillo
