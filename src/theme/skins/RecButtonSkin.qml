import QtQuick
import Quillo.Platform
import Quillo.Theme

// A bare rectangular button, which shows no label.
Skin {
    id: skin

    required property Button hostComponent

    dims: true
    minimumWidth: Theme.bareButtonMinimum
    minimumHeight: Theme.bareButtonMinimum
    implicitWidth: minimumWidth
    implicitHeight: minimumHeight

    Rectangle {
        id: border

        objectName: "border"
        anchors.fill: parent
        border.color: Theme.outline
        border.width: Theme.lineWidth
        color: Theme.clear
        radius: skin.hostComponent.cornerRadius
    }

    Rectangle {
        id: fill

        objectName: "fill"
        anchors.fill: parent
        anchors.margins: Theme.lineWidth
        color: Theme.surfaceHigh
        radius: skin.hostComponent.cornerRadius
    }
}
