#pragma once

#include "core/Event.h"

#include <QByteArray>
#include <QHash>

#include <functional>
#include <optional>
#include <vector>

namespace quillo {

/// Capture listeners hear a bubbling event on its way down, before its sender's own listeners.
enum class Phase { Bubble, Capture };

/// Holds every listener of the process and delivers events to them. Used through Events.h.
class ListenerRegistry : public QObject {
public:
    struct Listener {
        EventType type;
        Phase phase;
        QPointer<QObject> owner;
        QByteArray method; ///< Identifies a member function; empty for any other handler.
        std::function<void(Event&)> handler;
    };

    static ListenerRegistry& instance();

    void add(QObject* sender, Listener listener);
    void remove(const QObject* sender, const QObject* owner, std::optional<EventType> type = {},
                const QByteArray& method = {});
    void dispatch(QObject* sender, Event& event);

private:
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    void deliver(QObject* object, Event& event, Phase phase);

    QHash<const QObject*, Listeners> _listeners;
};

} // namespace quillo
