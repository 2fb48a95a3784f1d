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
        anchors.leftMargin: list.host.grid.x

        viewport: GridView {
            id: view

            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 0
            cellHeight: list.host.cellSize.height
            cellWidth: list.host.cellSize.width
            currentIndex: -1
            delegate: list.host.delegate
            model: list.host.model
            pixelAligned: true
            reuseItems: list.host.tiled
            topMargin: list.host.grid.y
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: -Theme.markWidth
        clip: true
        visible: dropArea.containsDrag

        Rectangle {
            id: dropMark

            x: Math.round(list.host.dropMark.x + Theme.markWidth / 2)
            y: Math.round(list.host.dropMark.y + Theme.markWidth / 2)
            width: list.host.dropMark.width + Theme.markWidth
            height: list.host.dropMark.height + Theme.markWidth
            color: Theme.accent
            radius: Theme.markWidth / 2
        }
    }
}
