import QtQuick
import Quillo.Platform
import Quillo.Theme

// A button's label, centred on its skin and shortened where the button is too narrow for it.
Label {
    required property Button host

    objectName: "labelDisplay"
    anchors.centerIn: parent
    width: Math.min(implicitWidth, parent.width)
    elide: Text.ElideRight
    font.pixelSize: host.fontSize
    text: host.label
}
