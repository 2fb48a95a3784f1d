#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

/// The title page that faces the front cover: the book's name, its producer and its date.
class BookInfoBoard : public LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString infoText READ infoText NOTIFY infoChanged)
    Q_PROPERTY(QString title READ title NOTIFY infoChanged)
    Q_PROPERTY(QString imprint READ imprint NOTIFY infoChanged)

public:
    explicit BookInfoBoard(QQuickItem* parent = nullptr);

    /// Never less than 100 by 100.
    void setSize(qreal width, qreal height);
    /// Takes the date as yyyymmdd. An empty producer, or a shorter date, gets no line.
    void setBookInfo(const QString& name, const QString& producer, const QString& date);

    /// All that the board says, its lines ending in CR LF.
    QString infoText() const;
    const QString& title() const { return _name; }
    /// The lines below the name.
    QString imprint() const { return _imprint.join(u'\n'); }

signals:
    void infoChanged();

private:
    QString _name;
    QStringList _imprint;
};

} // namespace quillo
