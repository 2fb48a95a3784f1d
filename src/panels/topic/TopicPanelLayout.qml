import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

SkinnableContainer {
    id: panel

    required property TopicPanel host
    readonly property real margin: PanelScale.length(Theme.topicMargin)

    backgroundColor: Theme.background
    skinClass: "skins/blackTheme/BorderSkin"

    Item {
        id: toolbar

        x: scroller.x
        y: PanelScale.length(Theme.topicHeaderRoom)
        z: 1
        width: scroller.width
        height: PanelScale.length(Theme.topicToolbarHeight)

        Graphic {
            id: title

            anchors.verticalCenter: searchBoxBg.verticalCenter
            width: Math.min(PanelScale.length(implicitWidth), Math.round(parent.width * Theme.topicTitleShare))
            height: Math.round(width * implicitHeight / implicitWidth)
            name: "assets/graphics/theme_black/TopicTitle"
        }

        GeoController {
            id: geoController

            anchors.right: searchBoxBg.left
            anchors.rightMargin: PanelScale.length(Theme.spaceSmall)
            anchors.top: searchBoxBg.top
        }

        Rectangle {
            id: searchBoxBg

            anchors.right: parent.right
            y: PanelScale.length(Theme.spaceLarge)
            width: Math.min(PanelScale.length(Theme.searchBoxWidth), parent.width - title.width - geoController.width - Theme.spaceLarge)
            height: PanelScale.length(Theme.searchBoxHeight)
            border.color: txtKeyword.activeFocus ? Theme.accent : Theme.outline
            border.width: PanelScale.line(Theme.lineWidth)
            color: Theme.sunken
            radius: height / 2

            TextField {
                id: txtKeyword

                anchors.left: parent.left
                anchors.right: btnClear.left
                height: parent.height
                font.pixelSize: PanelScale.font(Theme.fontBody)
                framed: false
                leftPadding: parent.radius
                placeholder: "搜尋關鍵字"
                rightPadding: 0
                Accessible.name: placeholder

                onAccepted: panel.host.search()
            }

            Button {
                id: btnClear

                anchors.right: btnSearch.left
                width: parent.height
                height: parent.height
                accessibleName: "清除搜尋"
                skinClass: "book/skins/BtnClearSkin2"
            }

            Button {
                id: btnSearch

                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceTiny
                width: parent.height
                height: parent.height
                accessibleName: "搜尋"
                skinClass: "book/skins/BtnSearchSkin2"
            }
        }
    }

    Rectangle {
        id: divider

        anchors.left: toolbar.left
        anchors.right: toolbar.right
        anchors.top: toolbar.bottom
        height: PanelScale.line(Theme.lineWidth)
        color: Theme.divider
    }

    Scroller {
        id: scroller

        anchors.fill: parent
        anchors.leftMargin: panel.margin
        anchors.rightMargin: panel.margin
        anchors.topMargin: divider.y + divider.height

        viewport: Flickable {
            id: view

            boundsBehavior: Flickable.StopAtBounds
            contentWidth: topicItemContainer.width
            contentHeight: topicItemContainer.height
            flickableDirection: Flickable.AutoFlickIfNeeded
            pixelAligned: true

            TopicItemContainer {
                id: topicItemContainer
            }
        }

        EmptyNotice {
            advice: "回到書頁，就能逐頁閱讀。"
            picture: "assets/graphics2/IconTopic"
            title: "這本書沒有主題"
            visible: topicItemContainer.empty
        }
    }

    MoveButton {
        id: btnMoveLeft

        anchors.left: parent.left
        anchors.verticalCenter: scroller.verticalCenter
        accessibleName: "向左捲動"
        opacity: view.atXBeginning ? Theme.spentOpacity : 1
        skinClass: "book/skins/BtnArrowLeftSkin"
        visible: view.contentWidth > view.width
    }

    MoveButton {
        id: btnMoveRight

        anchors.right: parent.right
        anchors.verticalCenter: scroller.verticalCenter
        accessibleName: "向右捲動"
        opacity: view.atXEnd ? Theme.spentOpacity : 1
        skinClass: "book/skins/BtnArrowRightSkin"
        visible: btnMoveLeft.visible
    }

    Node {
        id: noMatchNotice

        anchors.centerIn: scroller
        mouseChildren: false
        mouseEnabled: false
        visible: topicItemContainer.unmatched

        Bubble {
            anchors.centerIn: parent
            fontSize: Theme.fontBody
            text: "找不到符合條件的頁面"
        }
    }

    component MoveButton: Button {
        anchors.margins: PanelScale.length(Theme.topicMargin - Theme.touchTarget) / 2
        width: PanelScale.length(Theme.touchTarget)
        height: PanelScale.length(Theme.arrowButtonHeight)
    }
}
