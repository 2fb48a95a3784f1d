/*
 * Stacks one picture per state in the frame and shows the one at _current. setupUI() starts all
 * the loads, _pending counts those yet to report, and the last report leads to finishLoading(),
 * which either fails the object or starts the timer. The timer and goState() both change state
 * through switchTo(), which cross-fades or, without a fade time, cuts. showOnly() is the resting
 * state that every fade begins from and ends in. Leaving the stage stops the timer and returns to
 * the first state; coming back starts it again.
 */
#include "mediaObjects/MediaStates.h"

#include "core/IOErrorEvent.h"
#include "core/Tween.h"

namespace quillo {

namespace {

constexpr double longestFadeInTenths = 15;
// In seconds: from one frame to a day.
constexpr double shortestInterval = 0.016;
constexpr double longestInterval = 86'400;

// Half the interval, to a tenth of a second.
Duration fadeTimeFor(double interval)
{
    // An interval of 2 s gives 1 s, 10 s gives the limit of 1.5 s, and 0.05 s rounds to no fade at
    // all. The limit is applied before the conversion, so a huge interval cannot overflow the int.
    return interval > 0 ? 100ms * int(std::min(std::floor(interval * 5 + 0.5), longestFadeInTenths)) : 0ms;
}

} // namespace

MediaStates::MediaStates(Key key, std::shared_ptr<VoItem> item)
    : BasicMedia(key, std::move(item), ObjectType::STATES)
    , _fadeTime(fadeTimeFor(dataItem()->timeInterval()))
{
}

void MediaStates::setupUI()
{
    if (item().subItems().empty())
        return loadFail();

    for (const auto& state : item().subItems()) {
        Image* picture = _pictures.emplace_back(std::make_unique<Image>()).get();
        picture->setFillMode(Picture::Letterbox);
        picture->setSize(frameSize());
        // The blank picture stays in the list, so that indexes into _pictures and subItems()
        // agree.
        if (state->image.isEmpty())
            continue;
        ++_pending;
        addEventListener(picture, Image::COMPLETE, this, [this, picture] {
            // This load has been counted. A later error must not lower _pending again, so it gets
            // another handler.
            removeEventListeners(picture, this);
            addEventListener(picture, IOErrorEvent::IO_ERROR, this, &MediaStates::onPictureUnreadable);
            onPictureReported(true);
        });
        addEventListener(picture, IOErrorEvent::IO_ERROR, this, [this] { onPictureReported(false); });
        picture->load(fileAddress(state->image));
    }
    // Added from last to first, which leaves the first state in front.
    std::for_each(_pictures.rbegin(), _pictures.rend(),
                  [this](const auto& picture) { addChild(this, picture.get()); });
    showOnly(0);
    showLoading();

    addEventListener(this, REMOVED_FROM_STAGE, this, &MediaStates::unload);
    addEventListener(this, ADDED_TO_STAGE, this, &MediaStates::startPlaying);
    // With no images at all, no report will come to finish the loading.
    if (_pending == 0)
        finishLoading();
}

void MediaStates::onPictureReported(bool loaded)
{
    _anyFailed = _anyFailed || !loaded;
    if (--_pending == 0)
        finishLoading();
}

// A picture that has loaded has turned out not to decode, which fails the object as a picture that could not
// be read would have.
void MediaStates::onPictureUnreadable()
{
    // While others are pending, the failure is only noted, and finishLoading() acts on it after
    // the last report.
    if (std::exchange(_anyFailed, true) || _pending > 0)
        return;
    unload();
    clearAndFail();
}

void MediaStates::finishLoading()
{
    if (_anyFailed)
        return clearAndFail();

    removeLoading();
    if (item().bgColor().isEmpty())
        removeBg();
    setBorder();
    // Set on the whole object, since the fades and showOnly() overwrite the opacity of the single
    // pictures.
    setOpacity(itemOpacity());
    startPlaying();
    loadComplete();
}

void MediaStates::goState(const QString& stateDBID)
{
    const auto& states = item().subItems();
    const auto found =
        stateDBID == u"0" ? states.begin() : std::ranges::find(states, stateDBID, &VoStateItem::stateDBID);
    // An unknown id gives the index past the last state, which the check below turns away. So does
    // any id before setupUI() has made the pictures.
    const auto index = size_t(found - states.begin());
    if (index >= _pictures.size() || index == _current)
        return;

    switchTo(index);
    // Restarts the period, so that the chosen state is not cut short by a switch already due.
    if (_timer)
        startPlaying();
}

void MediaStates::playNext()
{
    if (_pictures.size() > 1)
        switchTo((_current + 1) % _pictures.size());
}

void MediaStates::unload()
{
    clearTimer(std::exchange(_timer, 0));
    showOnly(0);
}

void MediaStates::switchTo(size_t index)
{
    if (_fadeTime == 0ms)
        return showOnly(index);

    // Finishes a fade still running, so that no third picture stays visible during the new one.
    showOnly(_current);
    Image* from = _pictures[_current].get();
    Image* to = _pictures[index].get();
    _current = index;
    to->setOpacity(0);
    to->setVisible(true);
    tween(this, from, _fadeTime, {{"opacity", 0}});
    tween(this, to, _fadeTime, {{"opacity", 1}}, {.onComplete = [this] { showOnly(_current); }});
}

// Also ends a cross-fade that is still running.
void MediaStates::showOnly(size_t index)
{
    _current = index;
    for (size_t i = 0; i < _pictures.size(); ++i) {
        killTweensOf(_pictures[i].get());
        _pictures[i]->setOpacity(1);
        _pictures[i]->setVisible(i == index);
    }
}

// The first switch comes a full period from now.
void MediaStates::startPlaying()
{
    clearTimer(std::exchange(_timer, 0));
    const bool isReady = isOnStage() && _pending == 0 && !_anyFailed;
    // Written as !(x > 0) so that an interval that is not a number also stops here.
    if (!isReady || item().autoPlay() != u"Y" || !(item().timeInterval() > 0) || _pictures.size() < 2)
        return;

    const double seconds = std::clamp(item().timeInterval(), shortestInterval, longestInterval);
    _timer = setInterval(this, Duration(qRound(seconds * 1000)), [this] { playNext(); });
}

} // namespace quillo
