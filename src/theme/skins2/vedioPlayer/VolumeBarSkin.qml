import Quillo.Platform
import Quillo.Theme

// A mute button and, where there is room for it, a slider.
Skin {
    id: skin

    required property VolumeBar hostComponent

    dims: true
    implicitWidth: Theme.touchTarget + Theme.volumeTrackWidth
    implicitHeight: Theme.touchTarget

    ToggleButton {
        id: muteButton

        accessibleName: selected ? "取消靜音" : "靜音"
        skinClass: "skins2/vedioPlayer/TBtnMuteSkin"
    }

    Button {
        id: track

        x: muteButton.width - Theme.spaceSmall
        width: parent.width - x
        accessibleName: "音量"
        skinClass: "skins2/vedioPlayer/ScrubBarTrackSkin"
        visible: skin.hostComponent.width > Theme.touchTarget
    }

    TrackRange {
        id: level

        color: Theme.text
        share: skin.hostComponent.value
        track: track
        visible: track.visible
    }

    Button {
        id: thumb

        x: track.x + Math.round(level.width)
        accessibleName: track.accessibleName
        skinClass: "skins2/vedioPlayer/VolumeBarThumbSkin"
        visible: track.visible
    }
}
