import QtQuick
import Quillo.Platform
import Quillo.Theme

// A button that shows its host's picture, with the label, if there is one, along its bottom edge.
Skin {
    id: skin

    required property ImageButton hostComponent
    readonly property real labelHeight: labelDisplay.visible ? labelDisplay.implicitHeight : 0

    dims: true
    minimumWidth: Theme.imageButtonMinimum
    minimumHeight: Theme.imageButtonMinimum
    implicitWidth: Math.max(minimumWidth, picture.implicitWidth, labelDisplay.visible ? labelDisplay.implicitWidth : 0)
    implicitHeight: Math.max(minimumHeight, picture.implicitHeight + labelHeight)

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        radius: Theme.radiusSmall
    }

    ContentImage {
        id: picture

        objectName: "picture"
        anchors.fill: parent
        anchors.bottomMargin: skin.labelHeight
        fillMode: Picture.Letterbox
        source: skin.hostComponent.source
    }

    ButtonLabel {
        id: labelDisplay

        anchors.verticalCenterOffset: picture.height / 2
        host: skin.hostComponent
        padding: Theme.spaceTiny
        visible: text !== ""
    }
}
