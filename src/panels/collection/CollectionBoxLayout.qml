import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

Item {
    id: panel

    required property CollectionBox host
    readonly property real margin: PanelScale.length(Theme.collectionMargin)
    readonly property real buttonSize: PanelScale.length(Theme.collectionButtonSize)

    Rectangle {
        anchors.fill: parent
        color: Theme.lightBackground
        opacity: Theme.collectionOpacity
    }

    Item {
        id: toolbar

        x: panel.margin
        width: parent.width - 2 * panel.margin
        height: PanelScale.length(Theme.collectionToolbarHeight)

        Graphic {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(PanelScale.length(implicitWidth), btnAddCat.x - Theme.spaceSmall)
            height: Math.round(width * implicitHeight / implicitWidth)
            name: "assets/graphics2/IconCollectBoxTitle"
        }

        Button {
            id: btnAddCat

            anchors.verticalCenter: parent.verticalCenter
            x: lstCollectionCats.cellWidth - width
            width: panel.buttonSize
            height: width
            accessibleName: "新增收藏盒"
            skinClass: "skins2/BtnAddCatSkin"
        }

        Label {
            id: lblCatName

            anchors.verticalCenter: parent.verticalCenter
            x: border.x - toolbar.x
            width: (deleteHint.visible ? deleteHint.x : btnDel.x) - x - panel.margin
            color: Theme.textOnLight
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: PanelScale.font(Theme.fontTitle)
            maximumLineCount: 1
            text: panel.host.catName
        }

        Label {
            id: deleteHint

            anchors.right: btnDel.left
            anchors.rightMargin: PanelScale.length(Theme.spaceMedium)
            anchors.verticalCenter: parent.verticalCenter
            color: bin.containsDrag ? Theme.dangerOnLight : Theme.textSecondaryOnLight
            font.pixelSize: PanelScale.font(Theme.fontLarge)
            text: bin.containsDrag ? "放開即刪除" : "拖曳至此刪除"
            visible: border.width > PanelScale.length(Theme.deleteHintRoom)
        }

        Rectangle {
            anchors.fill: btnDel
            anchors.margins: -PanelScale.length(Theme.spaceSmall)
            color: Theme.dangerOnLight
            radius: width / 2
            visible: bin.containsDrag
        }

        Button {
            id: btnDel

            anchors.right: btnClose.left
            anchors.rightMargin: PanelScale.length(Theme.spaceHuge)
            anchors.verticalCenter: parent.verticalCenter
            width: panel.buttonSize
            height: width
            accessibleName: "拖曳至此刪除"
            handCursor: false
            opacity: bin.containsDrag ? 1 : Theme.disabledOpacity
            skinClass: "skins2/BtnDelCollectionSkin"
        }

        DropArea {
            id: bin

            anchors.fill: btnDel
            anchors.margins: -PanelScale.length(Theme.spaceMedium)
            keys: ["deletable"]

            onDropped: panel.host.deleteDragged()
        }

        Button {
            id: btnClose

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: panel.buttonSize
            height: width
            accessibleName: "關閉"
            skinClass: "skins2/BtnCloseSkin"
        }
    }

    Rectangle {
        id: line1

        anchors.top: toolbar.bottom
        width: parent.width
        height: PanelScale.line(Theme.lineWidth)
        color: Theme.lightDivider
    }

    CollectionList {
        id: lstCollectionCats

        objectName: "lstCollectionCats"
        anchors.bottom: border.bottom
        anchors.top: border.top
        x: panel.margin
        width: border.x - x - Theme.spaceTiny
        cellHeight: PanelScale.length(Theme.boxRowHeight) + gap
        cellWidth: Math.max(1, border.x - 2 * panel.margin)
        gap: PanelScale.length(Theme.boxRowGap)
        model: panel.host.accCats

        delegate: CollectionCatRendererMobile2 {}
    }

    Rectangle {
        id: border

        anchors.fill: parent
        anchors.leftMargin: Math.min(PanelScale.length(Theme.boxColumnWidth + Theme.collectionMargin), Math.round(parent.width * Theme.boxColumnShare))
        anchors.margins: panel.margin
        anchors.topMargin: line1.y + panel.margin
        border.color: Theme.lightDivider
        border.width: PanelScale.line(Theme.lineWidth)
        color: Theme.lightSurface
        radius: PanelScale.length(Theme.radiusLarge)

        EmptyNotice {
            advice: panel.host.catEditable ? "從其他收藏盒拖曳過來吧。" : "閱讀時開啟喜歡的圖文或影音，就能加入收藏。"
            light: true
            picture: "assets/graphics2/IconCollect"
            title: "這裡還沒有收藏"
            visible: panel.host.itemsCount === 0
        }

        CollectionList {
            id: lstCollectionItems

            objectName: "lstCollectionItems"
            anchors.fill: parent
            anchors.margins: parent.border.width
            cellHeight: panel.host.itemH(cellWidth - gap) + gap
            cellWidth: panel.host.itemW(width - gap) + gap
            gap: PanelScale.length(Theme.tileGap)
            model: panel.host.accItems
            tiled: true

            delegate: CollectionItemRendererMobile2 {
                // The stage knows nothing of the pool, and would let the pointer hit a tile in it.
                GridView.onPooled: visible = false
                GridView.onReused: visible = true
            }
        }
    }

    NewCatDialog {
        id: bcNewCat

        anchors.centerIn: parent
        width: Math.round(Math.min(panel.host.dialogWidth, parent.width - 2 * panel.margin))
        height: Math.round(Math.min(panel.host.dialogHeight, parent.height - 2 * panel.margin))
    }

    CollectionDrag {
        id: drag
    }
}
