pragma ComponentBehavior: Bound

import QtQuick // qmllint disable unused-imports
import Quillo.Platform
import Quillo.Theme

// A line that fills with the accent as the video plays. Its track and thumb reach beyond it, for a finger's sake.
Skin {
    id: skin

    required property ScrubBar hostComponent

    dims: true
    minimumWidth: Theme.scrubBarMinimumWidth
    minimumHeight: Theme.scrubBarMinimumHeight
    implicitWidth: minimumWidth
    implicitHeight: minimumHeight

    Button {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        accessibleName: "播放進度"
        skinClass: "skins2/vedioPlayer/ScrubBarTrackSkin"
    }

    TrackRange {
        id: loadedRangeArea

        color: Theme.trackLoaded
        share: skin.hostComponent.loaded ? 1 : 0
        track: track
    }

    TrackRange {
        id: playedArea

        color: Theme.accent
        share: skin.hostComponent.value
        track: track
    }

    Button {
        id: thumb

        x: Math.round(playedArea.width)
        anchors.verticalCenter: parent.verticalCenter
        accessibleName: skin.hostComponent.timeText
        skinClass: "skins2/vedioPlayer/ScrubBarThumbSkin"
    }

    Component {
        id: dataTip

        ScrubBarSkinInnerClass0 {
            anchors.horizontalCenter: thumb.horizontalCenter
            text: skin.hostComponent.timeText
        }
    }
}
