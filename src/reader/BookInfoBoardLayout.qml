import QtQuick
import Quillo.Platform
import Quillo.Reader
import Quillo.Theme

Item {
    id: root

    required property BookInfoBoard host

    Accessible.role: Accessible.StaticText
    Accessible.name: host.infoText

    // Books come in any units, so the page is set at one size and scaled to fit.
    Item {
        anchors.centerIn: parent
        width: Theme.titlePageWidth
        height: Theme.titlePageHeight
        scale: Math.min(root.width / width, root.height / height)

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.spaceHuge
            width: Theme.titlePageMeasure
            spacing: Theme.spaceHuge

            Graphic {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "assets/graphics/titleOrnament"
            }

            Label {
                width: parent.width
                text: root.host.title
                color: Theme.text
                font.pixelSize: Theme.titlePageFont
                font.weight: Font.Medium
                font.letterSpacing: Theme.titlePageTracking
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 5
                elide: Text.ElideRight
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.titlePageRule
                height: Theme.titlePageRuleWidth
                color: Theme.accent
                antialiasing: true
            }

            Label {
                width: parent.width
                text: root.host.imprint
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSmall
                font.letterSpacing: Theme.titlePageTracking
                horizontalAlignment: Text.AlignHCenter
                lineHeight: Theme.titlePageLeading
            }
        }
    }
}
