import QtQuick
import Quillo.Theme

// A stretch of a slider's line, from its start. The line ends beneath the middle of a thumb at either end.
Rectangle {
    required property Item track
    property real share: 1

    x: track.x + Theme.iconSize / 2
    anchors.verticalCenter: parent.verticalCenter
    width: share * (track.width - Theme.iconSize)
    height: Theme.trackThickness
    // A press is meant for the track beneath.
    enabled: false
    radius: height / 2
}
