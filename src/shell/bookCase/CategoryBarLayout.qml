import QtQuick
import Quillo.Platform
import Quillo.Shell
import Quillo.Theme

Item {
    id: root

    required property CategoryBar host
    readonly property bool scrolls: hgButtonBar.width > width

    implicitHeight: Math.max(hgButtonBar.height, Theme.touchTarget)

    Rectangle {
        id: fill

        anchors.fill: parent
        color: Theme.surfaceLow
    }

    Flickable {
        id: viewport

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.scrolls ? root.width - btnScrollLeft.width - btnScrollRight.width : hgButtonBar.width
        // The chosen tab rises out of the bar.
        height: root.height + Theme.tabRise
        boundsBehavior: Flickable.StopAtBounds
        clip: root.scrolls
        contentWidth: hgButtonBar.width
        flickableDirection: Flickable.HorizontalFlick
        interactive: root.scrolls
        pixelAligned: true

        Row {
            id: hgButtonBar

            y: Theme.tabRise
        }
    }

    Button {
        id: btnScrollLeft

        anchors.verticalCenter: parent.verticalCenter
        width: root.height
        height: root.height - Theme.spaceMedium
        accessibleName: "前面的分類"
        opacity: viewport.atXBeginning ? Theme.exhaustedOpacity : 1
        skinClass: "book/skins/BtnArrowLeftSkin"
        visible: root.scrolls
    }

    Button {
        id: btnScrollRight

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.height
        height: root.height - Theme.spaceMedium
        accessibleName: "後面的分類"
        opacity: viewport.atXEnd ? Theme.exhaustedOpacity : 1
        skinClass: "book/skins/BtnArrowRightSkin"
        visible: root.scrolls
    }
}
