#pragma once

// Events between any two QObjects, stock Qt Quick items included. The calls read like QObject::connect:
//
//     addEventListener(button, PointerEvent::CLICK, this, &Menu::onClick);
//     addEventListener(service, NetEvent::NET_CONNECT_FAIL, this, [this](NetEvent& event) { ... });
//     dispatchEvent(this, MenuEvent(MenuEvent::COVER_CLICK));
//
// Delivery is synchronous, in order of registration. A listener dies with its owner or its sender. It may
// remove listeners, or delete the sender, in mid-delivery.

#include "core/ListenerRegistry.h"

#include <type_traits>

namespace quillo {

namespace detail {

// The event class that a handler asks for, or void for one without a parameter.
template <typename Handler>
struct EventOf : EventOf<decltype(&Handler::operator())> {
};
template <typename R, typename C>
struct EventOf<R (C::*)()> : std::type_identity<void> {
};
template <typename R, typename C>
struct EventOf<R (C::*)() const> : std::type_identity<void> {
};
template <typename R, typename C, typename E>
struct EventOf<R (C::*)(E&)> : std::type_identity<E> {
};
template <typename R, typename C, typename E>
struct EventOf<R (C::*)(E&) const> : std::type_identity<E> {
};

template <typename Handler>
QByteArray methodKey([[maybe_unused]] const Handler& handler)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return QByteArray(reinterpret_cast<const char*>(&handler), sizeof handler);
    else
        return {};
}

} // namespace detail

/// Runs `handler` for every event of `type` that `sender` sends or that passes through it. The handler is a
/// member function of `owner` or a lambda, and takes a reference to the event's class or nothing. Adding the
/// same member function again changes nothing; a lambda is added every time.
template <typename Owner, typename Handler>
void addEventListener(QObject* sender, EventType type, Owner* owner, Handler handler,
                      Phase phase = Phase::Bubble)
{
    auto deliver = [owner, handler]([[maybe_unused]] Event& event) mutable {
        const auto call = [&](auto&... arguments) {
            Q_UNUSED(owner)
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (owner->*handler)(arguments...);
            else
                handler(arguments...);
        };
        using Wanted = typename detail::EventOf<Handler>::type;
        if constexpr (std::is_void_v<Wanted>)
            call();
        else
            call(dynamic_cast<Wanted&>(event));
    };
    ListenerRegistry::instance().add(sender, {type, phase, owner, detail::methodKey(handler), deliver});
}

/// Removes the listener that runs this member function.
template <typename Method>
void removeEventListener(const QObject* sender, EventType type, const QObject* owner, Method method)
{
    static_assert(std::is_member_function_pointer_v<Method>);
    ListenerRegistry::instance().remove(sender, owner, type, detail::methodKey(method));
}

/// Removes all that `owner` has on `sender` for `type`.
inline void removeEventListener(const QObject* sender, EventType type, const QObject* owner)
{
    ListenerRegistry::instance().remove(sender, owner, type);
}

/// Removes all that `owner` has on `sender`.
inline void removeEventListeners(const QObject* sender, const QObject* owner)
{
    ListenerRegistry::instance().remove(sender, owner);
}

/// Delivers `event`; a bubbling one also travels through the sender's ancestors in the display tree. An
/// event that has been sent before is relayed: its clone() goes out in its place.
inline void dispatchEvent(QObject* sender, Event& event)
{
    ListenerRegistry::instance().dispatch(sender, event);
}

inline void dispatchEvent(QObject* sender, Event&& event)
{
    dispatchEvent(sender, event);
}

} // namespace quillo
