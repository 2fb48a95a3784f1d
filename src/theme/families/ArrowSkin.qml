pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Platform
import Quillo.Theme

// One or two arrows on a dark plate, which keeps them legible over any page. They light up under the pointer.
Skin {
    id: skin

    required property Button hostComponent
    // The resting arrow; the hover arrow bears the same name followed by "Over".
    required property string picture
    property int arrows: 1
    // The arrows are drawn with room above and below, so a square button is enough for them.
    readonly property real unit: Math.min(width, height) / Theme.touchTarget

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.arrowButtonHeight

    Rectangle {
        id: fill

        objectName: "fill"
        anchors.centerIn: parent
        width: Math.round(Theme.touchTarget * skin.unit)
        height: Math.round(Math.min(parent.height, Theme.arrowButtonHeight * skin.unit))
        border.color: Theme.hairline
        border.width: Theme.lineWidth
        color: Theme.scrim
        radius: width / 2
    }

    Repeater {
        model: skin.arrows

        Graphic {
            required property int index

            objectName: "arrow"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: (index - (skin.arrows - 1) / 2) * Theme.arrowPitch * skin.unit
            width: implicitWidth * skin.unit
            height: implicitHeight * skin.unit
            name: skin.state === "over" ? skin.picture + "Over" : skin.picture
        }
    }
}
