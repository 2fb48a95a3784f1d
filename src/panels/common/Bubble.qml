import QtQuick
import Quillo.Theme

// A short remark that floats over a dark panel.
Rectangle {
    property alias text: label.text
    property alias fontSize: label.font.pixelSize

    implicitWidth: Math.ceil(label.implicitWidth) + 2 * fontSize
    implicitHeight: Math.ceil(label.implicitHeight) + fontSize
    border.color: Theme.outline
    border.width: Theme.lineWidth
    color: Theme.surfaceHigh
    radius: height / 2

    Label {
        id: label

        anchors.centerIn: parent
    }
}
