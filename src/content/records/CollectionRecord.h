#pragma once

#include <QObject>

namespace quillo {

/// What the boxes of the collections and their items share: views can bind to them, and the model saves them
/// whenever they change.
class CollectionRecord : public QObject {
    Q_OBJECT

signals:
    void changed();

protected:
    /// The box index of a record that has not been through a save and a load.
    static QString unsavedIndex() { return QStringLiteral("-1"); }

    template <typename T>
    void update(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit changed();
    }
};

} // namespace quillo
