import QtQuick
import Quillo.Theme

// The tip above the scrub bar's thumb.
Item {
    property alias text: labelDisplay.text

    objectName: "tip"
    y: -Theme.scrubTipRise
    width: Math.max(Theme.scrubTipMinimumWidth, Math.ceil(labelDisplay.implicitWidth) + 2 * Theme.spaceSmall)
    height: Theme.scrubTipMinimumHeight
    enabled: false

    Shadow {
        anchors.fill: parent
        radius: plate.radius
        spread: Theme.spaceTiny
    }

    Rectangle {
        id: plate

        anchors.fill: parent
        color: Theme.lightSurface
        radius: Theme.radiusMedium
    }

    Label {
        id: labelDisplay

        objectName: "labelDisplay"
        anchors.centerIn: parent
        color: Theme.textOnLight
        font.pixelSize: Theme.fontCaption
    }
}
