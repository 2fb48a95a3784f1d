import QtQuick
import Quillo.Panels
import Quillo.Theme

Rectangle {
    id: bg

    required property FloatMessage host

    color: Theme.accent
    radius: Theme.noticeRadius

    Label {
        id: txtMessage

        anchors.centerIn: parent
        color: Theme.white
        font.family: Qt.fontFamilies().includes(Theme.noticeFontFamily) ? Theme.noticeFontFamily : Theme.fontFamily
        font.pixelSize: bg.host.fontSize
        text: bg.host.text
    }
}
