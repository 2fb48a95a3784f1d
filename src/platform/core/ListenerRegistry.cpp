/*
 * Keeps the listeners of each sender and walks events along the chain of display parents.
 * dispatch() fixes the path, and deliver() then serves one object in one phase. Handlers may add
 * and remove listeners meanwhile, because deliver() works on a copy of the list, whose shared
 * entries remove() marks dead by clearing their owner.
 */
#include "core/ListenerRegistry.h"

#include "core/ProcessWide.h"

#include <QVariant>

#include <algorithm>

namespace quillo {

namespace {

// Going through the property keeps this library free of Qt Quick.
QObject* displayParent(const QObject* object)
{
    // For a Quick item this property is the visual parent, which can differ from
    // QObject::parent(). An object of another kind ends the path.
    return object->isQuickItemType() ? object->property("parent").value<QObject*>() : nullptr;
}

} // namespace

ListenerRegistry& ListenerRegistry::instance()
{
    return processWide<ListenerRegistry>([] { return new ListenerRegistry; });
}

void ListenerRegistry::add(QObject* sender, Listener listener)
{
    Q_ASSERT(sender && listener.owner);
    // remove() leaves an empty list under its key, so a sender is connected just once. take()
    // moves the list out of the hash before its handlers are released.
    if (!_listeners.contains(sender))
        connect(sender, &QObject::destroyed, this, [this, sender] { _listeners.take(sender); });

    Listeners& listeners = _listeners[sender];
    std::erase_if(listeners, [](const auto& other) { return !other->owner; });
    // Only handlers with a method name can be recognised as duplicates; the same lambda added
    // twice is called twice. One method may listen in both phases, as the phase is compared too.
    const bool known = !listener.method.isEmpty() && std::ranges::any_of(listeners, [&](const auto& other) {
        return other->type == listener.type && other->phase == listener.phase &&
               other->owner == listener.owner && other->method == listener.method;
    });
    if (!known)
        listeners.push_back(std::make_shared<Listener>(std::move(listener)));
}

void ListenerRegistry::remove(const QObject* sender, const QObject* owner, std::optional<EventType> type,
                              const QByteArray& method)
{
    const auto found = _listeners.find(sender);
    if (found == _listeners.end())
        return;

    // Releasing a handler may delete objects, so the list must be whole again before that happens.
    const Listeners before = *found;
    for (const auto& listener : before) {
        // A missing type or an empty method matches everything the owner has on this sender.
        if (listener->owner == owner && (!type || listener->type == *type) &&
            (method.isEmpty() || listener->method == method)) {
            listener->owner = nullptr; // A delivery under way still holds it, and must skip it.
        }
    }
    std::erase_if(*found, [](const auto& listener) { return !listener->owner; });
}

void ListenerRegistry::dispatch(QObject* sender, Event& event)
{
    // An event travels once as itself. Sent again, even from inside a listener, a clone goes
    // instead, so the targets of the first delivery are not overwritten.
    if (event._sent) {
        dispatch(sender, *event.clone());
        return;
    }
    event._sent = true;
    event._target = sender;

    // The path is fixed before any listener runs, because listeners move and delete nodes.
    std::vector<QPointer<QObject>> ancestors;
    if (event.bubbles()) {
        for (QObject* parent = displayParent(sender); parent; parent = displayParent(parent))
            ancestors.emplace_back(parent);
    }

    // For a button in a panel in a window the order is window, panel, button for capture, then
    // button, panel, window for bubble.
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor)
        deliver(*ancestor, event, Phase::Capture);
    deliver(event._target, event, Phase::Capture);
    deliver(event._target, event, Phase::Bubble);
    for (const auto& ancestor : ancestors)
        deliver(ancestor, event, Phase::Bubble);
}

void ListenerRegistry::deliver(QObject* object, Event& event, Phase phase)
{
    // An ancestor deleted since the path was fixed is null here. A stopped event still reaches the
    // remaining listeners of the current object, but no further deliver() call.
    if (!object || event._stopped)
        return;

    const QPointer<QObject> alive = object;
    const Listeners listeners = _listeners.value(object);
    for (const auto& listener : listeners) {
        // The owner is checked just before each call, since an earlier handler may have removed
        // this listener or deleted its owner.
        if (!listener->owner || listener->phase != phase || listener->type != event.type())
            continue;
        event._currentTarget = object;
        listener->handler(event);
        if (!alive || event._stoppedAtOnce)
            return;
    }
}

} // namespace quillo
