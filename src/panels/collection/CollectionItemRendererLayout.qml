import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

Item {
    id: tile

    required property CollectionItemRendererMobile2 host
    readonly property real inset: PanelScale.length(Theme.spaceLarge)

    opacity: host.lifted ? Theme.spentOpacity : 1

    SkinnableContainer {
        anchors.fill: parent
        backgroundColor: Theme.surface
        skinClass: "book/skins/CollectionItemBorderSkin2"

        ContentImage {
            id: imgPreview

            anchors.fill: parent
            asynchronous: true
            fillMode: Picture.Crop
        }

        Label {
            id: lblSubject

            x: tile.inset
            width: btnDrag.x - x
            height: btnDrag.height
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: PanelScale.font(Theme.fontLarge)
            maximumLineCount: 1
            text: tile.host.showsTexts ? tile.host.subject : ""
            verticalAlignment: Text.AlignVCenter
        }

        Label {
            id: lblDesp

            anchors.fill: parent
            anchors.margins: tile.inset
            anchors.bottomMargin: badge.visible ? badge.height + tile.inset : tile.inset / 2
            anchors.rightMargin: lblSubject.text === "" ? btnDrag.width : tile.inset
            anchors.topMargin: lblSubject.text === "" ? tile.inset : lblSubject.height
            color: lblSubject.text === "" ? Theme.text : Theme.textSecondary
            elide: Text.ElideRight
            font.pixelSize: PanelScale.font(Theme.fontBody)
            text: tile.host.showsTexts ? tile.host.desp : ""
            wrapMode: Text.Wrap
        }

        Graphic {
            id: badge

            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.margins: PanelScale.length(Theme.tileGap)
            width: PanelScale.length(Theme.tileBadgeSize)
            height: width
            name: tile.host.currentState === "video" ? "assets/graphics2/IconVideo" : "assets/graphics2/IconSound"
            visible: tile.host.currentState === "video" || tile.host.currentState === "sound"
        }
    }

    Rectangle {
        anchors.fill: parent
        border.color: tile.host.selected ? Theme.accent : Theme.clear
        border.width: Theme.markWidth
        color: tile.host.hovered ? Theme.hairline : Theme.clear
        visible: tile.host.selected || tile.host.hovered
    }

    Node {
        id: btnDrag

        anchors.right: parent.right
        width: PanelScale.length(Theme.tileHandleSize)
        height: width
        catchesPointer: true

        Accessible.name: "拖曳項目"
        Accessible.role: Accessible.Grip

        Graphic {
            anchors.centerIn: parent
            width: PanelScale.length(Theme.tileBadgeSize)
            height: width
            name: "assets/graphics2/iconDrag"
        }
    }
}
