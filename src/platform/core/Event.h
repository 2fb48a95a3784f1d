#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <string_view>

namespace quillo {

/// The text that selects an event's listeners. Always a constant, so a view is enough.
using EventType = std::string_view;

/// Base of everything that components tell each other. See Events.h for listening and sending.
class Event {
public:
    explicit Event(EventType type, bool bubbles = false, bool cancelable = false)
        : _type(type)
        , _bubbles(bubbles)
        , _cancelable(cancelable)
    {
    }
    /// A copy has not been delivered yet, whatever happened to the original.
    Event(const Event& other)
        : Event(other._type, other._bubbles, other._cancelable)
    {
    }
    Event& operator=(const Event&) = delete;
    virtual ~Event() = default;

    /// What a relay sends in place of an event that has already been delivered.
    virtual std::unique_ptr<Event> clone() const { return std::make_unique<Event>(*this); }

    EventType type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

    /// The sender; null once it has been deleted.
    QObject* target() const { return _target; }
    /// The object whose listeners are running.
    QObject* currentTarget() const { return _currentTarget; }

    /// Lets the listeners of the current object finish, and keeps the event from every other object.
    void stopPropagation() { _stopped = true; }
    /// Keeps the event from every further listener.
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }
    bool isStopped() const { return _stopped; }

protected:
    void clearFlags() { _bubbles = _cancelable = false; }

private:
    friend class ListenerRegistry;

    EventType _type;
    bool _bubbles;
    bool _cancelable;
    bool _sent = false;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    QPointer<QObject> _target;
    QPointer<QObject> _currentTarget;
};

/// Derive as `class MyEvent : public CopyableEvent<MyEvent>` for a relay to keep the payload and the flags.
template <typename Derived>
class CopyableEvent : public Event {
public:
    using Event::Event;

    std::unique_ptr<Event> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace quillo
