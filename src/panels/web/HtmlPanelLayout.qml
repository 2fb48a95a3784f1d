import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

Rectangle {
    required property HtmlPanel host

    color: Theme.black

    Item {
        id: page

        anchors.fill: parent
        anchors.margins: Theme.webPanelPadding
    }

    Button {
        id: btnClose

        anchors.right: parent.right
        anchors.rightMargin: Theme.webPanelCloseInset
        anchors.top: parent.top
        height: Theme.webPanelPadding
        accessibleName: "關閉"
        styleName: "BtnClosePanel"
    }
}
