import Quillo.Platform

// A picture centred on its parent, as large as its proportions allow within a share of the parent's box.
Graphic {
    property real share: 1
    readonly property real fit: implicitWidth > 0 ? share * Math.min(parent.width / implicitWidth, parent.height / implicitHeight) : 0

    anchors.centerIn: parent
    width: Math.round(implicitWidth * fit)
    height: Math.round(implicitHeight * fit)
}
