import QtQuick
import Quillo.Platform
import Quillo.Theme

// A rectangle whose fill and outline are tinted with a host's chrome colour.
Rectangle {
    required property SkinHost host
    property color fillColor: Theme.clear
    property color strokeColor: Theme.clear
    property color chrome: host.chromeColor
    // The farther the chrome colour is from white, the stronger the tint.
    readonly property color tint: Qt.alpha(chrome, Theme.tintStrength * (1 - Math.min(chrome.r, chrome.g, chrome.b)))

    border.color: Qt.tint(strokeColor, tint)
    border.width: strokeColor.a > 0 ? Theme.lineWidth : 0
    color: fillColor.a > 0 ? Qt.tint(fillColor, tint) : Theme.clear
}
