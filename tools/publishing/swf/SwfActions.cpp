/*
 * Encodes AVM1 actions as bytes that can be joined and run in sequence.
 */
#include "publishing/swf/SwfActions.h"

#include "publishing/swf/SwfBytes.h"

namespace quillo::publishing::actions {

namespace {

enum Code { Stop = 0x07, GoToFrame = 0x81, GetUrl = 0x83, Push = 0x96, Jump = 0x99, GetUrl2 = 0x9A };

// An action with operands has their length in 16 bits after its code; Stop has none and is the
// bare code byte.
QByteArray action(Code code, const SwfBytes& operands)
{
    return SwfBytes().u8(code).u16(int(operands.data().size())).raw(operands.data()).data();
}

QByteArray push(const QString& text)
{
    return action(Push, SwfBytes().u8(0).string(text));
}

} // namespace

QByteArray stop()
{
    return SwfBytes().u8(Stop).data();
}

QByteArray goToFrame(int frame)
{
    return action(GoToFrame, SwfBytes().u16(frame));
}

QByteArray getUrl(const QString& url, const QString& target)
{
    return action(GetUrl, SwfBytes().string(url).string(target));
}

QByteArray loadVariables(const QString& url)
{
    constexpr int variablesIntoClip = 0xC0;
    // GetUrl2 takes its target from the top of the stack, so the address has to be pushed first.
    return push(url) + push("_root") + action(GetUrl2, SwfBytes().u8(variablesIntoClip));
}

QByteArray loopForever()
{
    // The offset counts from the end of the action. Code, length and offset take 1 + 2 + 2 = 5
    // bytes, so the jump lands on itself.
    constexpr int ownLength = 5;
    return action(Jump, SwfBytes().u16(-ownLength));
}

} // namespace quillo::publishing::actions
