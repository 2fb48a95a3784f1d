/*
 * Keeps key-value data in memory and mirrors it to a JSON file. The constructor loads the file;
 * after that setValue() changes only the map and starts a timer, whose flush() writes the whole
 * map anew. _changed is cleared only by a successful write in flush(), so failed changes stay due.
 */
#include "core/Store.h"

#include "core/ProcessWide.h"
#include "core/Storage.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace quillo {

namespace {

constexpr Duration writeBehindDelay = 250ms;

// A kill in mid-write leaves QSaveFile's draft, named after the store with six more characters.
void removeDrafts(const QFileInfo& store)
{
    QDir folder = store.dir();
    // The count of question marks matters: for a.json it matches a.json.Ab12Cd, but not
    // a.json.damaged, which has seven letters after the dot.
    const QStringList drafts = folder.entryList({store.fileName() + ".??????"}, QDir::Files);
    for (const QString& draft : drafts)
        folder.remove(draft);
}

} // namespace

Store& Store::open(const QString& name)
{
    using Stores = std::map<QString, Store>;
    auto& stores = processWide<Stores>([] { return new Stores; });
    // The Store is built in place, and only for a new name. Map nodes do not move, so references
    // handed out earlier stay valid. Storage must have been opened before.
    return stores.try_emplace(name, Storage::instance().directory() + "/stores/" + name + ".json")
        .first->second;
}

Store::Store(QString path)
    : _path(std::move(path))
{
    removeDrafts(QFileInfo(_path));
    load();
    // Teardown is the last resort: should it crash, nothing is lost.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Store::flush);
}

Store::~Store()
{
    // Catches what was changed after the flush at aboutToQuit, or what that flush could not write.
    if (_changed)
        write();
}

void Store::setValue(const QString& key, const QJsonValue& value)
{
    if (this->value(key) == value)
        return;
    _entries.insert(key, value);
    _changed = true;
    // A running timer is not restarted, so steady changes cannot put off the write: those at 0,
    // 100 and 200 ms all go out at about 250 ms.
    if (!_writeBehind)
        _writeBehind = setTimeout(this, writeBehindDelay, [this] { flush(); });
}

bool Store::flush()
{
    // Zero means that no timer is pending, which lets the next setValue() start one.
    clearTimer(std::exchange(_writeBehind, 0));
    if (_changed)
        _changed = !write();
    return !_changed;
}

void Store::load()
{
    QFile file(_path);
    if (!file.exists())
        return;

    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (document.isObject()) {
            const QJsonObject stored = document.object();
            for (auto entry = stored.begin(); entry != stored.end(); ++entry)
                _entries.insert(entry.key(), entry.value());
            return;
        }
    }

    // A file that cannot be opened ends here too, like one without a JSON object. Earlier copies
    // are kept by counting on: .damaged, .damaged-2, .damaged-3.
    QString aside = _path + ".damaged";
    for (int number = 2; QFile::exists(aside); ++number)
        aside = _path + ".damaged-" + QString::number(number);
    QDir().rename(_path, aside);
}

bool Store::write() const
{
    QJsonObject stored;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
        stored.insert(entry.key(), entry.value());

    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(_path).path());
    QSaveFile file(_path);
    const QByteArray bytes = QJsonDocument(stored).toJson(QJsonDocument::Compact);
    // The explicit flush is there because commit() overlooks a disk that fills up with the last bytes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           file.commit();
}

} // namespace quillo
