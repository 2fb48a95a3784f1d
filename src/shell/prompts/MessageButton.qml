import Quillo.Platform
import Quillo.Theme

// A button of the message panel's row.
Button {
    required property real deviceFactor

    width: Math.max(Math.round(Theme.messageButtonWidth * deviceFactor), label.length * fontSize + 2 * Theme.spaceWide)
    height: Math.round(Theme.messageButtonHeight * deviceFactor)
    fontSize: Math.floor(Theme.messageButtonFont * deviceFactor)
    skinClass: "skins2/MsgButtonSkin"
}
