import QtQuick
import Quillo.Platform
import Quillo.Theme

// A button drawn as one icon that grows with it, the same in every state. The disc beneath it is clear by default.
Skin {
    id: skin

    required property Button hostComponent
    property alias picture: icon.name
    property alias pictureName: icon.objectName
    property alias share: icon.share
    property alias discColor: rect1.color
    property color rimColor: Theme.clear

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    Rectangle {
        id: rect1

        objectName: "rect1"
        anchors.centerIn: parent
        width: Math.round(Math.min(parent.width, parent.height))
        height: width
        border.color: skin.rimColor
        border.width: skin.rimColor.a > 0 ? Theme.lineWidth : 0
        color: Theme.clear
        radius: width / 2
    }

    FittedGraphic {
        id: icon

        objectName: "icon"
        share: Theme.iconShare
    }
}
