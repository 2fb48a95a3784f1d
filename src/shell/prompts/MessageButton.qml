import Quillo.Platform
import Quillo.Theme

// A button of the message panel's row.
Button {
    required property real factor

    width: Math.max(Math.round(Theme.messageButtonWidth * factor), label.length * fontSize + 2 * Theme.spaceWide)
    height: Math.round(Theme.messageButtonHeight * factor)
    fontSize: Math.floor(Theme.messageButtonFont * factor)
    skinClass: "skins2/MsgButtonSkin"
}
