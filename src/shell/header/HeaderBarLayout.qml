import QtQuick
import Quillo.Platform
import Quillo.Shell
import Quillo.Theme

Item {
    id: root

    required property HeaderBar host

    implicitHeight: host.num69

    // Thin, because the book's top edge lies beneath it. A mouse finds it at the edge of the screen.
    Node {
        id: gpSenseArea

        width: parent.width
        height: root.host.num10
        catchesPointer: true
    }

    // Large enough for a finger, in the margin beside the book. It reaches below the bar for the swipe that hides it.
    Node {
        id: gpSenseArea2

        width: Theme.touchTarget
        height: root.host.num69 + root.host.num20
        catchesPointer: true
    }

    Item {
        id: menuBar

        width: parent.width
        height: root.host.num69

        Rectangle {
            id: fill

            anchors.fill: parent
            color: Theme.sunken
        }

        Rectangle {
            id: line1

            anchors.bottom: parent.bottom
            width: parent.width
            height: root.host.pix3
            color: Theme.accentMuted
        }

        // What differs from state to state, and fades in with each.
        Item {
            id: content

            anchors.left: parent.left
            anchors.right: subMenuRow.left
            anchors.top: parent.top
            anchors.bottom: line1.top

            Row {
                id: bookCaseGroup

                anchors.fill: parent
                anchors.leftMargin: Math.round(root.host.num20)
                anchors.rightMargin: root.host.num20
                spacing: Math.round(root.host.num20)
                visible: root.host.fixed

                Graphic {
                    id: orvLogo

                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(implicitWidth * root.host.deviceFactor)
                    height: Math.round(implicitHeight * root.host.deviceFactor)
                    name: "assets/graphics2/logo2"
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.lineWidth
                    height: orvLogo.height
                    color: Theme.divider
                    visible: root.host.bookCaseName !== ""
                }

                Label {
                    id: lblBookCaseName

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x
                    elide: Text.ElideRight
                    font.pixelSize: Math.max(root.host.fontSize20, Theme.fontSmall)
                    maximumLineCount: 1
                    text: root.host.bookCaseName
                }
            }

            Row {
                id: menuRow

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                rightPadding: spacing
                spacing: Math.round(root.host.num10)

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.lineWidth
                    height: orvLogo.height
                    color: Theme.divider
                    visible: btnBookCase.visible
                }
            }

            Button {
                id: btnBookCase

                anchors.verticalCenter: parent.verticalCenter
                height: subMenuRow.height
                accessibleName: "回書櫃"
                skinClass: "skins2/BtnBookCaseSkin"
                visible: root.host.currentState === "StateBook"
            }
        }

        Row {
            id: subMenuRow

            anchors.right: parent.right
            anchors.rightMargin: Math.round(root.host.num10)
            anchors.verticalCenter: content.verticalCenter
        }
    }
}
