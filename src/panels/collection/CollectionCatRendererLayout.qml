import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

Item {
    id: row

    required property CollectionCatRendererMobile2 host
    readonly property real inset: PanelScale.length(Theme.spaceLarge)
    readonly property real corner: PanelScale.length(Theme.radiusMedium)

    opacity: host.lifted ? Theme.spentOpacity : 1

    SkinnableContainer {
        id: container

        anchors.fill: parent
        backgroundColor: row.host.editable ? Theme.surface : Theme.defaultBox
        cornerRadius: row.corner
        skinClass: "skins/blackTheme/BorderSkin"

        Rectangle {
            anchors.fill: parent
            color: row.host.selected ? Theme.black : Theme.white
            opacity: row.host.selected ? Theme.selectionShade : Theme.washOpacity
            radius: row.corner
            visible: row.host.selected || row.host.hovered
        }

        Label {
            id: lblName

            anchors.left: parent.left
            anchors.leftMargin: row.inset
            anchors.right: lblCount.left
            anchors.rightMargin: Theme.spaceTiny
            anchors.verticalCenter: parent.verticalCenter
            color: row.host.selected ? Theme.accent : Theme.text
            elide: Text.ElideRight
            font.bold: row.host.selected
            font.pixelSize: PanelScale.font(Theme.boxNameFont)
            maximumLineCount: 1
            text: row.host.catName
            visible: !row.host.isEdit
        }

        Label {
            id: lblCount

            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            color: row.host.editable ? Theme.textSecondary : Theme.text
            font.pixelSize: PanelScale.font(Theme.fontLarge)
            text: row.host.itemsCount
            visible: !row.host.isEdit
        }

        Graphic {
            id: arrow

            anchors.right: line1.left
            anchors.rightMargin: PanelScale.length(Theme.spaceTiny)
            anchors.verticalCenter: parent.verticalCenter
            width: PanelScale.length(Theme.iconSize)
            height: width
            name: "assets/graphics2/IconArrowRight"
            visible: row.host.selected && !row.host.isEdit
        }

        TextField {
            id: txtName

            anchors.fill: parent
            anchors.margins: row.inset / 2
            anchors.rightMargin: btnDrag.width + row.inset / 2
            font.pixelSize: lblName.font.pixelSize
            leftPadding: row.inset / 2
            visible: row.host.isEdit
            Accessible.name: "收藏盒名稱"

            onEditingFinished: row.host.endRename()
        }

        // A groove between the name and the handle.
        Rectangle {
            id: line1

            anchors.verticalCenter: parent.verticalCenter
            x: btnDrag.x
            width: PanelScale.line(Theme.lineWidth)
            height: parent.height - 2 * row.inset
            color: Theme.shadow
        }

        Rectangle {
            id: line2

            anchors.left: line1.right
            y: line1.y
            width: line1.width
            height: line1.height
            color: Theme.hairline
        }
    }

    Node {
        id: btnDrag

        anchors.right: parent.right
        width: PanelScale.length(Theme.boxHandleWidth)
        height: parent.height
        catchesPointer: true

        Accessible.name: "拖曳收藏盒"
        Accessible.role: Accessible.Grip

        Graphic {
            anchors.centerIn: parent
            width: PanelScale.length(implicitWidth)
            height: width
            name: "assets/graphics/theme_black/iconDrag"
        }
    }

    DropArea {
        id: dropArea

        anchors.fill: parent
        enabled: row.host.index >= 0
        keys: ["lstCollectionItems", "dataItem"]

        onDropped: drop => row.host.takeDrop(drop.source)
        onEntered: row.host.choose()
    }

    Rectangle {
        anchors.fill: parent
        border.color: Theme.accent
        border.width: Theme.markWidth
        color: Theme.clear
        radius: row.corner
        visible: dropArea.containsDrag
    }
}
