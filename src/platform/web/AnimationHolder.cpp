#include "web/AnimationHolder.h"

#include "display/Stage.h"
#include "web/AnimationPlayer.h"

namespace quillo {

namespace {

constexpr qreal longestSide = 4096;

bool looksLikeAnimation(const QByteArray& bytes)
{
    return bytes.startsWith("FWS") || bytes.startsWith("CWS") || bytes.startsWith("ZWS");
}

} // namespace

AnimationHolder::AnimationHolder(QQuickItem* parent)
    : Node(parent)
{
}

void AnimationHolder::loadBytes(const QByteArray& animation)
{
    unloadAndStop();
    if (!looksLikeAnimation(animation))
        return;

    // Transparent rather than hidden, as the engine does not run a page that is not visible.
    _player = new AnimationPlayer(animation);
    _player->setParent(this);
    _player->setOpacity(0);
    _player->setPointerInput(false);
    addEventListener(_player, AnimationPlayer::LOADED, this, &AnimationHolder::reveal);
    addEventListener(_player, AnimationPlayer::FAILED, this, &AnimationHolder::unloadAndStop);
    connect(stage()->window(), &QQuickWindow::afterAnimating, _player, [this] { fitPlayer(); });
    fitPlayer();
    addChild(this, _player);
}

void AnimationHolder::unloadAndStop()
{
    if (!_player)
        return;
    // Not at once: this may be a click on its way to the very view.
    AnimationPlayer* player = std::exchange(_player, nullptr);
    removeEventListeners(player, this);
    removeFromParent(player);
    player->deleteLater();
}

void AnimationHolder::reveal()
{
    _player->setOpacity(1);
    _player->setPointerInput(true);
    dispatchEvent(this, Event(COMPLETE));
}

// The player draws at the size that it has on screen and is scaled back, so that it is sharp at any scale.
void AnimationHolder::fitPlayer()
{
    const qreal longest = std::max(width(), height());
    if (!_player || size().isEmpty() || !qIsFinite(longest))
        return;
    const qreal scale = std::min(mapRectToScene({0, 0, 1, 1}).width(), longestSide / longest);
    if (scale > 0) {
        _player->setSize(size() * scale);
        _player->setScale(1 / scale);
    }
}

} // namespace quillo
