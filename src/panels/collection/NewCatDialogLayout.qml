import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

Item {
    id: dialog

    required property NewCatDialog host
    readonly property real inset: PanelScale.length(Theme.spaceHuge)

    Shadow {
        anchors.fill: parent
        radius: card.cornerRadius
    }

    SkinnableContainer {
        id: card

        anchors.fill: parent
        backgroundColor: Theme.lightSurface
        cornerRadius: PanelScale.length(Theme.radiusLarge)
        skinClass: "skins/blackTheme/BorderSkin"

        Rectangle {
            anchors.fill: parent
            border.color: Theme.lightDivider
            border.width: PanelScale.line(Theme.lineWidth)
            color: Theme.clear
            radius: card.cornerRadius
        }

        Label {
            id: title

            x: dialog.inset
            y: dialog.inset
            color: Theme.textOnLight
            font.bold: true
            font.pixelSize: PanelScale.font(Theme.fontHeadline)
            text: "新增收藏盒"
        }

        TextField {
            id: txtCatName

            // Midway between the title and the button, which never shrinks below its skin's minimum.
            x: dialog.inset
            y: Math.round((title.y + title.height + btnAddItem.y - height) / 2)
            width: parent.width - 2 * dialog.inset
            height: PanelScale.length(Theme.messageButtonHeight)
            color: text === dialog.host.prompt ? Theme.textSecondaryOnLight : Theme.textOnLight
            font.pixelSize: PanelScale.font(Theme.fontTitle)
            light: true
            Accessible.name: "收藏盒名稱"

            onAccepted: dialog.host.confirm()
        }

        Button {
            id: btnAddItem

            anchors.bottom: parent.bottom
            anchors.margins: dialog.inset
            anchors.right: parent.right
            width: PanelScale.length(Theme.messageButtonWidth)
            height: PanelScale.length(Theme.messageButtonHeight)
            chromeColor: Theme.accent
            fontSize: PanelScale.font(Theme.fontTitle)
            label: "新增"
            skinClass: "skins2/MsgButtonSkin"
        }
    }
}
