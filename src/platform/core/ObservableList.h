/*
 * Wraps a vector as a Qt list model and reports edits twice: to attached views through the model's
 * begin and end calls, and to other code through CHANGE. Each edit alters the vector between the
 * paired calls and announces itself after the second, so a listener sees a finished list.
 */
#pragma once

#include "core/Events.h"

#include <QAbstractListModel>

#include <algorithm>
#include <vector>

namespace quillo {

/// A list that Qt's views can show, under the role "entry", and that sends CHANGE after every edit.
template <typename T>
class ObservableList : public QAbstractListModel {
public:
    static constexpr EventType CHANGE = "collectionChange";
    static constexpr int EntryRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    int size() const { return int(_entries.size()); }
    bool isEmpty() const { return _entries.empty(); }
    const T& at(int position) const { return _entries.at(size_t(position)); }
    const std::vector<T>& entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// The position of the first equal entry, or -1.
    int indexOf(const T& entry) const
    {
        const auto found = std::ranges::find(_entries, entry);
        return found == end() ? -1 : int(found - begin());
    }

    void append(T entry) { insert(size(), std::move(entry)); }

    void insert(int position, T entry)
    {
        // The position must lie between 0 and size(), where size() itself appends. It is not
        // checked here.
        beginInsertRows({}, position, position);
        _entries.insert(begin() + position, std::move(entry));
        endInsertRows();
        announce();
    }

    T takeAt(int position)
    {
        // at() throws for a position outside the list, and does so before the views are told of a
        // removal.
        T entry = at(position);
        beginRemoveRows({}, position, position);
        _entries.erase(begin() + position);
        endRemoveRows();
        announce();
        return entry;
    }

    /// Moves an entry so that it ends up at position `to`.
    void move(int from, int to)
    {
        // beginMoveRows() does not accept a move onto the same place, and without a change there
        // is nothing to announce.
        if (from == to)
            return;
        T entry = at(from);
        // Qt wants the row before which the entry lands, counted before the move. In a, b, c, d a
        // move from 1 to 2 passes 3, the row of d; erasing gives a, c, d and inserting at 2 gives
        // a, c, b, d. Towards the front, `to` is already that row.
        beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
        _entries.erase(begin() + from);
        _entries.insert(begin() + to, std::move(entry));
        endMoveRows();
        announce();
    }

    void assign(std::vector<T> entries)
    {
        beginResetModel();
        // The old entries now sit in the parameter, so they are destroyed only after the listeners
        // have run.
        _entries.swap(entries);
        endResetModel();
        announce();
    }

    void clear() { assign({}); }

    /// Announces that any entry may have changed inside.
    void refresh()
    {
        // An empty list has no first or last index to report.
        if (isEmpty())
            return;
        emit dataChanged(index(0), index(size() - 1));
        announce();
    }

    // A valid parent is an entry, and entries have no children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    QHash<int, QByteArray> roleNames() const override { return {{EntryRole, "entry"}}; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == EntryRole && index.isValid() ? QVariant::fromValue(at(index.row())) : QVariant();
    }

private:
    void announce() { dispatchEvent(this, Event(CHANGE)); }

    std::vector<T> _entries;
};

} // namespace quillo
