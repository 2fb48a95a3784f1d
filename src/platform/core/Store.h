#pragma once

#include "core/Clock.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>

namespace quillo {

/// A named key-value store in the private folder, whose values are texts, numbers, truth values or lists of
/// records. A change is on disk within a second, and at the latest when the application ends. The file is
/// replaced in one step, and one that cannot be understood is set aside rather than overwritten.
class Store : public QObject {
public:
    /// The store of that name, which lives as long as the application.
    static Store& open(const QString& name);

    /// Reads the store that lives in the file `path`.
    explicit Store(QString path);
    ~Store() override;

    /// Undefined for a key that was never written.
    QJsonValue value(const QString& key) const { return _entries.value(key, QJsonValue::Undefined); }
    bool contains(const QString& key) const { return _entries.contains(key); }
    void setValue(const QString& key, const QJsonValue& value);

    /// Writes the changes now. If that fails they are kept, and written with the next change or flush.
    bool flush();

private:
    void load();
    bool write() const;

    QString _path;
    // Not a QJsonObject, which moves all later entries for each new key.
    QMap<QString, QJsonValue> _entries;
    bool _changed = false;
    TimerId _writeBehind = 0;
};

} // namespace quillo
