import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

Item {
    id: control

    required property GeoController host
    readonly property bool isDown: host.currentState === "down"
    readonly property bool isOff: host.currentState === "disabled"

    implicitWidth: Math.max(Theme.geoControlWidth, geoIcon.width)
    implicitHeight: geoIcon.height

    Node {
        id: geoIcon

        anchors.horizontalCenter: parent.horizontalCenter
        width: PanelScale.length(Theme.searchBoxHeight)
        height: width
        catchesPointer: true
        handCursor: true
        mouseChildren: false
        Accessible.checked: !control.isOff
        Accessible.name: "經緯度搜尋"
        Accessible.role: Accessible.CheckBox

        Graphic {
            anchors.fill: parent
            name: "book/components/topic/icon/GeoIcon" + (control.isOff ? "Disabled" : control.isDown ? "Down" : "Normal")
        }
    }

    // The labels hang over the thumbnails, and must not take their taps.
    Node {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: geoIcon.bottom
        mouseChildren: false
        mouseEnabled: false

        Label {
            id: lblRadius

            anchors.horizontalCenter: parent.horizontalCenter
            color: control.isDown ? Theme.accent : Theme.textSecondary
            font.pixelSize: control.isDown ? Theme.fontSmall : Theme.geoRadiusFont
            text: control.host.radiusText
            visible: !control.isOff
        }

        Bubble {
            id: lblMsg

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.spaceSmall + (lblRadius.visible ? lblRadius.height : 0)
            fontSize: Math.max(Theme.fontCaption, PanelScale.font(Theme.fontSmall))
            text: control.host.msg
            visible: text !== ""
        }
    }
}
