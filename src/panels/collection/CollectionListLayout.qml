import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

Item {
    id: list

    required property CollectionList host

    DropArea {
        id: dropArea

        anchors.fill: parent
        keys: [list.host.objectName]

        onDropped: drop => list.host.dropAt(drop.x, drop.y)
        onEntered: drag => list.host.aimAt(drag.x, drag.y)
        onPositionChanged: drag => list.host.aimAt(drag.x, drag.y)
    }

    Scroller {
        id: scroller

        anchors.fill: parent
        anchors.leftMargin: list.host.gridLeft

        viewport: GridView {
            id: view

            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 0
            cellHeight: list.host.cellHeight
            cellWidth: list.host.cellWidth
            currentIndex: -1
            delegate: list.host.delegate
            model: list.host.model
            pixelAligned: true
            reuseItems: list.host.tiled
            topMargin: list.host.gridTop
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: -Theme.markWidth
        clip: true
        visible: dropArea.containsDrag

        Item {
            id: dropLine

            Rectangle {
                id: dropMark

                x: Math.ceil(Theme.markWidth / 2)
                y: x
                width: parent.width + Theme.markWidth
                height: parent.height + Theme.markWidth
                color: Theme.accent
                radius: Theme.markWidth / 2
            }
        }
    }
}
