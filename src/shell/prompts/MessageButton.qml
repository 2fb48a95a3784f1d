import Quillo.Platform
import Quillo.Theme

// A button of the message panel's row. It grows with the factor, but never shrinks below its skin's minimum.
Button {
    required property real factor
    readonly property real growth: Math.max(1, factor)

    width: Math.max(Math.round(Theme.messageButtonWidth * growth), label.length * fontSize + 2 * Theme.spaceWide)
    height: Math.round(Theme.messageButtonHeight * growth)
    fontSize: Math.max(Theme.fontSmall, Math.floor(Theme.messageButtonFont * factor))
    skinClass: "skins2/MsgButtonSkin"
}
