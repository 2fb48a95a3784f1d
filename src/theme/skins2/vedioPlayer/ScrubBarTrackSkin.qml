import Quillo.Platform
import Quillo.Theme

Skin {
    id: skin

    required property Button hostComponent

    implicitHeight: Theme.touchTarget

    ChromeRectangle {
        anchors.centerIn: parent
        width: parent.width - Theme.iconSize
        height: Theme.trackThickness
        fillColor: Theme.track
        host: skin.hostComponent
        radius: height / 2
    }
}
