import QtQuick
import Quillo.Shell
import Quillo.Theme

Item {
    id: root

    required property BookCaseBox host
    readonly property color floorColor: Theme.background

    Label {
        id: lblEmpty

        anchors.centerIn: parent
        color: Theme.textHint
        font.pixelSize: Math.floor(Theme.fontTitle * root.host.deviceFactor)
        text: "這裡還沒有書本"
        visible: root.host.empty
    }
}
