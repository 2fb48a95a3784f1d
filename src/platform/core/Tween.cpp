/*
 * Animates numeric properties of an object towards their goals. After its delay a tween kills
 * older ones that share a property with it, takes the current values as origins, and sets up a
 * frame callback and an end timer, which both run step(). A killed tween lingers until the event
 * loop deletes it, and _killed hides it until then.
 */
#include "core/Tween.h"

#include <QEasingCurve>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace quillo {

namespace {

// A child of its target: it is found there, oldest first, and deleted with it.
class Tween : public QObject {
public:
    Tween(QObject* owner, QObject* target, Duration duration, std::vector<TweenGoal> goals,
          TweenOptions options)
        : QObject(target)
        , _duration(duration)
        , _goals(std::move(goals))
        , _options(std::move(options))
    {
        // The target deletes its tweens as their parent, but the owner may be another object and
        // has to be watched.
        connect(owner, &QObject::destroyed, this, [this] { kill(); });
        if (_options.delay > 0ms)
            _timer = setTimeout(this, _options.delay, [this] { start(); });
        else
            start();
    }

    static std::vector<Tween*> of(const QObject* target)
    {
        std::vector<Tween*> tweens;
        for (QObject* child : target->children()) {
            // The class has no Q_OBJECT macro, so qobject_cast cannot be used to find it.
            if (auto* tween = dynamic_cast<Tween*>(child); tween && !tween->_killed)
                tweens.push_back(tween);
        }
        return tweens;
    }

    // Deletion waits, because a tween may be killed from inside its own step.
    void kill()
    {
        _killed = true;
        clearTimer(_timer);
        clearTimer(_frameStep);
        deleteLater();
    }

private:
    void start()
    {
        // The search stops at this tween, so those made later are spared even if they are already
        // running. An older one is killed whole: if it moves x and y and this one moves x, y stops
        // where it is.
        for (Tween* older : of(parent())) {
            if (older == this)
                break;
            if (sharesPropertyWith(*older))
                older->kill();
        }

        // Origins are read now rather than at creation, so a delayed tween sets out from wherever
        // the property is by then. _origins[i] belongs to _goals[i].
        for (const TweenGoal& goal : _goals) {
            Q_ASSERT_X(parent()->property(goal.property).isValid(), "tween", goal.property);
            _origins.push_back(parent()->property(goal.property).toReal());
        }
        _startTime = Clock::instance().now();
        _frameStep = onEveryFrame(this, [this] { step(); });
        // The end is a timer of its own, so that what follows a tween does not depend on the frame rate.
        _timer = setTimeout(this, _duration, [this] { step(); });
    }

    bool sharesPropertyWith(const Tween& other) const
    {
        return std::ranges::find_first_of(_goals, other._goals, [](const auto& a, const auto& b) {
                   // Names are compared as text, since equal names may have different addresses.
                   return qstrcmp(a.property, b.property) == 0;
               }) != _goals.end();
    }

    void step()
    {
        const Duration elapsed = Clock::instance().now() - _startTime;
        // A zero duration counts as finished, which keeps the division below from dividing by
        // zero.
        const bool finished = elapsed >= _duration;
        const QEasingCurve curve(_options.easing == Easing::Linear ? QEasingCurve::Linear
                                                                   : QEasingCurve::OutCubic);
        // Half-way, OutCubic gives 0.875, so a property going from 0 to 200 stands at 175. The
        // last step uses exactly 1 and lands on the goal itself.
        const qreal progress =
            finished ? 1 : curve.valueForProgress(qreal(elapsed.count()) / qreal(_duration.count()));

        // Setters and callbacks may kill the tween, or delete its target and so the tween itself.
        const QPointer<Tween> self = this;
        const auto ended = [&self] { return !self || self->_killed; };
        // The copy keeps a callback alive while it runs, even if it deletes the tween that holds
        // the original.
        const TweenOptions options = _options;
        for (size_t i = 0; !ended() && i < _goals.size(); ++i)
            parent()->setProperty(_goals[i].property, std::lerp(_origins[i], _goals[i].value, progress));
        if (!ended() && options.onUpdate)
            options.onUpdate();
        if (ended() || !finished)
            return;

        // The kill comes first, so that onComplete can start a new tween of the same property
        // without finding this one still active.
        kill();
        if (options.onComplete)
            options.onComplete();
    }

    Duration _duration;
    std::vector<TweenGoal> _goals;
    TweenOptions _options;
    std::vector<qreal> _origins;
    Duration _startTime{};
    TimerId _timer = 0;
    TimerId _frameStep = 0;
    bool _killed = false;
};

} // namespace

void tween(QObject* owner, QObject* target, Duration duration, std::vector<TweenGoal> goals,
           TweenOptions options)
{
    // No pointer is kept here: the target owns the tween.
    new Tween(owner, target, duration, std::move(goals), std::move(options));
}

void killTweensOf(const QObject* target)
{
    // Tweens still waiting for their delay are killed as well. Properties keep their present
    // values, and onComplete is not called.
    for (Tween* tween : Tween::of(target))
        tween->kill();
}

} // namespace quillo
