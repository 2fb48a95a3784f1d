import QtQuick
import Quillo.Platform
import Quillo.Theme

// The way back to the bookcase: an icon and its caption, which grow together with the button.
Skin {
    id: skin

    required property Button hostComponent
    readonly property real unit: Math.min(width / Theme.bookCaseButtonWidth, height / Theme.touchTarget)

    implicitWidth: Theme.bookCaseButtonWidth * (height > 0 ? height / Theme.touchTarget : 1)
    implicitHeight: Theme.touchTarget

    Rectangle {
        id: rect1

        objectName: "rect1"
        anchors.fill: parent
        color: Theme.clear
    }

    Row {
        anchors.centerIn: parent
        spacing: Math.round(Theme.spaceSmall * skin.unit)

        Graphic {
            objectName: "icon"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(Theme.iconSize * skin.unit)
            height: width
            name: "assets/graphics2/IconBookCase"
        }

        Label {
            objectName: "labelDisplay"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: Math.max(1, Math.round(Theme.fontSmall * skin.unit))
            text: "書櫃"
        }
    }
}
