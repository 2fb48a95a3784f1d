import QtQuick
import Quillo.Platform
import Quillo.Theme

// Smaller than the scrub bar's thumb, so that the two are not mistaken for each other.
Skin {
    required property Button hostComponent

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.touchTarget

    Rectangle {
        anchors.centerIn: parent
        width: Theme.spaceMedium
        height: width
        color: Theme.white
        radius: width / 2
    }
}
