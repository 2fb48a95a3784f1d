import QtQuick
import Quillo.Platform
import Quillo.Shell
import Quillo.Theme

Item {
    id: root

    required property MessagePanel host
    // A dense screen's large card would not fit a small window.
    readonly property real factor: Math.min(host.deviceFactor, Math.max(Math.min(width, height), Theme.waitCardWidth) / Theme.messageRoom)
    readonly property int margin: Math.round(Theme.messageMargin * factor)
    readonly property int gap: Math.round(Theme.messageGap * factor)

    Rectangle {
        id: stageMask

        anchors.fill: parent
        color: Theme.black
        opacity: root.host.showBg ? Theme.messageBackdropOpacity : 0
    }

    // Measures the message as it would be without wrapping.
    Label {
        id: unwrapped

        font: lblMessage.font
        text: lblMessage.text
        visible: false
    }

    Rectangle {
        id: card

        readonly property real narrowest: root.factor * (root.host.showLoading ? Theme.waitCardWidth : Theme.messageCardWidth)
        readonly property real widest: Math.min(root.factor * Theme.messageCardLimit, root.width - 2 * Theme.spaceWide)

        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        width: Math.ceil(Math.min(Math.max(unwrapped.implicitWidth + 2 * root.margin, narrowest), widest))
        height: content.height + 2 * root.margin
        border.color: Theme.divider
        border.width: Theme.lineWidth
        color: Theme.surfaceLow
        radius: Theme.radiusLarge

        Accessible.name: lblMessage.text
        Accessible.role: Accessible.AlertMessage

        Column {
            id: content

            x: root.margin
            y: root.margin
            width: card.width - 2 * root.margin
            spacing: root.gap

            Item {
                width: parent.width
                height: Math.round(Theme.messageIconSize * root.factor)

                LoadingCirU {
                    id: loadingCir

                    x: parent.width / 2
                    y: parent.height / 2
                    scale: parent.height / diameter
                    visible: root.host.showLoading
                }

                Graphic {
                    anchors.centerIn: parent
                    width: height
                    height: parent.height
                    name: "assets/graphics2/IconNotice"
                    visible: !root.host.showLoading
                }
            }

            Label {
                id: lblMessage

                width: parent.width
                // However much a service has to say, the buttons stay in the window.
                maximumLineCount: Math.max(1, Math.floor(root.height / 3 / lineHeight))
                elide: Text.ElideRight
                font.pixelSize: Math.floor(Theme.messageFont * root.factor)
                horizontalAlignment: Text.AlignHCenter
                lineHeight: Math.round(font.pixelSize * Theme.messageLineSpacing)
                lineHeightMode: Text.FixedHeight
                text: root.host.shownMessage
                wrapMode: Text.Wrap
            }

            Row {
                id: hbButton

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Math.round(Theme.messageButtonGap * root.factor)
                visible: children.length > 0

                MessageButton {
                    id: btnOK

                    chromeColor: Theme.accent
                    factor: root.factor
                    label: "確定"
                }

                MessageButton {
                    id: btnClearSnapshot

                    factor: root.factor
                    label: "清除快照"
                }

                MessageButton {
                    id: btnNO

                    factor: root.factor
                    label: "不用了"
                }

                MessageButton {
                    id: btnCancel

                    factor: root.factor
                    label: "取消"
                }

                MessageButton {
                    id: btnCancelDownload

                    factor: root.factor
                    label: "取消下載"
                }
            }
        }
    }
}
