import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

// A title bar over the media and the description, which stand side by side in landscape and one above the other in
// portrait. The description of a text has all the room, and a picture without one has it too.
Rectangle {
    id: viewer

    required property MediaDetailViewer host
    readonly property real margin: PanelScale.length(Theme.viewerMargin)
    readonly property real buttonSize: Math.max(Theme.fontSizeButtonSize, PanelScale.length(Theme.viewerButtonSize))
    readonly property real stepWidth: Math.max(Theme.touchTarget, PanelScale.length(Theme.viewerButtonSize))
    readonly property real sideRoom: host.canStep ? stepWidth + 2 * Theme.spaceMedium : 0
    readonly property bool hasDescription: host.description.trim() !== ""
    readonly property bool split: hasDescription && !host.isTextObject
    readonly property bool landscape: width >= height
    readonly property real narrowestPane: Math.min(PanelScale.length(Theme.viewerPaneWidth), width / 2)
    readonly property real paneWidth: Math.round(Math.max(width * Theme.viewerTextShare, narrowestPane))

    color: Theme.surface

    Item {
        id: gp

        y: bgSubject.height
        width: viewer.width - (viewer.split && viewer.landscape ? viewer.paneWidth : 0)
        height: viewer.height - y - (viewer.split && !viewer.landscape ? Math.round(viewer.height * Theme.viewerTextShare) : 0)

        SoundRings {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * viewer.sideRoom, parent.height) - 2 * viewer.margin
            visible: viewer.host.isSoundObject
        }

        Node {
            id: gpMedia

            // A sound's switch hangs from the middle of the area by its corner. This brings it into the rings.
            readonly property real overhang: viewer.host.isSoundObject ? Theme.soundSwitchSize : 0

            x: viewer.sideRoom
            width: gp.width - 2 * x - overhang
            height: gp.height - overhang
        }
    }

    Rectangle {
        id: textPane

        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: viewer.split && viewer.landscape ? viewer.width - gp.width : viewer.width
        height: viewer.split && !viewer.landscape ? viewer.height - gp.y - gp.height : gp.height
        color: viewer.split ? Theme.surfaceLow : Theme.clear
        visible: viewer.hasDescription

        Scroller {
            anchors.fill: parent

            viewport: Flickable {
                id: page

                boundsBehavior: Flickable.StopAtBounds
                contentHeight: description.height
                flickableDirection: Flickable.VerticalFlick
                pixelAligned: true

                Label {
                    id: description

                    readonly property real inset: Math.max(viewer.margin, viewer.split ? 0 : viewer.sideRoom)

                    x: Math.round((page.width - width) / 2)
                    width: Math.min(page.width - 2 * inset, PanelScale.length(Theme.viewerColumnWidth))
                    bottomPadding: viewer.margin
                    font.pixelSize: viewer.host.fontSize
                    lineHeight: viewer.host.lineHeight
                    lineHeightMode: Text.FixedHeight
                    text: viewer.host.description
                    topPadding: viewer.split ? viewer.margin : 2 * viewer.margin
                    wrapMode: Text.Wrap

                    onTextChanged: page.contentY = 0
                }
            }
        }
    }

    Item {
        anchors.verticalCenter: gp.verticalCenter
        x: Theme.spaceMedium
        width: gp.width - 2 * x
        height: Math.round(viewer.stepWidth * Theme.arrowButtonHeight / Theme.touchTarget)
        visible: viewer.host.canStep

        Button {
            id: btnPrev

            width: viewer.stepWidth
            height: parent.height
            accessibleName: "上一個"
            skinClass: "book/skins/BtnArrowLeftSkin"
        }

        Button {
            id: btnNext

            anchors.right: parent.right
            width: viewer.stepWidth
            height: parent.height
            accessibleName: "下一個"
            skinClass: "book/skins/BtnArrowRightSkin"
        }
    }

    Rectangle {
        id: bgSubject

        width: parent.width
        height: viewer.buttonSize + 2 * Theme.spaceMedium
        color: Theme.background

        Rectangle {
            id: subjectMark

            anchors.verticalCenter: parent.verticalCenter
            x: viewer.margin
            width: Theme.spaceTiny
            height: subject.font.pixelSize
            color: Theme.accent
            radius: width / 2
            visible: subject.text !== ""
        }

        Label {
            id: subject

            anchors.left: subjectMark.right
            anchors.leftMargin: Theme.spaceMedium
            anchors.right: tools.left
            anchors.rightMargin: viewer.margin
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: Math.max(Theme.fontLarge, PanelScale.font(Theme.viewerTitleFont))
            maximumLineCount: 1
            text: viewer.host.subject
        }

        Row {
            id: tools

            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceLarge
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceMedium

            ButtonBar {
                id: bbFontSize

                anchors.verticalCenter: parent.verticalCenter
                labels: ["大", "中", "小"]
                skinClass: "skins2/FontSizeButtonBar"
                visible: viewer.hasDescription
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.lineWidth
                height: Theme.iconSize
                color: Theme.outline
                visible: viewer.hasDescription
            }

            Button {
                id: btnCollectionBox

                width: viewer.buttonSize
                height: width
                accessibleName: "加入收藏盒"
                skinClass: "skins/blackTheme/BtnCollectionAddSkin2"
                visible: viewer.host.canCollect
            }

            Button {
                id: btnClose

                width: viewer.buttonSize
                height: width
                accessibleName: "關閉"
                skinClass: "skins2/BtnCloseSkin2"
            }
        }
    }
}
