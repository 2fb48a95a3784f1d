/*
 * Records frames as a run of SWF tags. Calls add to the current frame until endFrame() shows and
 * counts it, so what follows the last endFrame() belongs to no counted frame. bytes() can be
 * called at any time, as it only copies what has been collected.
 */
#include "publishing/swf/SwfTimeline.h"

namespace quillo::publishing {

namespace {

enum TimelineTag {
    End = 0,
    ShowFrame = 1,
    DoAction = 12,
    StartSound = 15,
    PlaceObject2 = 26,
    RemoveObject2 = 28
};
enum PlaceFlag { Move = 0x01, HasCharacter = 0x02, HasMatrix = 0x04 };

} // namespace

SwfTimeline& SwfTimeline::place(int depth, int character, const QTransform& transform)
{
    // Placing a new character at an occupied depth needs the old one removed first.
    if (_depths.contains(depth))
        _tags.tag(RemoveObject2, SwfBytes().u16(depth));
    _depths.insert(depth);
    _tags.tag(PlaceObject2,
              SwfBytes().u8(HasCharacter | HasMatrix).u16(depth).u16(character).matrix(transform));
    return *this;
}

// Without a character in the tag, the one already at this depth stays and only its matrix changes,
// so place() has to come first.
SwfTimeline& SwfTimeline::move(int depth, const QTransform& transform)
{
    _tags.tag(PlaceObject2, SwfBytes().u8(Move | HasMatrix).u16(depth).matrix(transform));
    return *this;
}

SwfTimeline& SwfTimeline::run(const QByteArray& actions)
{
    // The zero ends the action list, so callers pass actions without one.
    _tags.tag(DoAction, SwfBytes().raw(actions).u8(0));
    return *this;
}

SwfTimeline& SwfTimeline::playSound(int sound, int times)
{
    constexpr int hasLoops = 0x04;
    _tags.tag(StartSound, SwfBytes().u16(sound).u8(hasLoops).u16(times));
    return *this;
}

SwfTimeline& SwfTimeline::endFrame()
{
    _tags.tag(ShowFrame, {});
    ++_frameCount;
    return *this;
}

QByteArray SwfTimeline::bytes(const SwfBytes& leadingTags) const
{
    return SwfBytes().u16(_frameCount).raw(leadingTags.data()).raw(_tags.data()).tag(End, {}).data();
}

} // namespace quillo::publishing
