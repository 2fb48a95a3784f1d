pragma ComponentBehavior: Bound
import QtQuick
import Quillo.Theme

// A soft shadow around a box of the same geometry. Rings need no shader, so the software renderer draws it too.
Item {
    id: shadow

    property real radius: 0
    property int spread: Theme.shadowSpread

    objectName: "shadow"

    Repeater {
        model: shadow.spread

        Rectangle {
            required property int index

            anchors.fill: parent
            anchors.margins: -(index + 1)
            border.color: Theme.shadow
            color: Theme.clear
            opacity: Math.pow(1 - index / shadow.spread, 2)
            radius: shadow.radius + index + 1
        }
    }
}
