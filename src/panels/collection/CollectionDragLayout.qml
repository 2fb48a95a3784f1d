import QtQuick
import Quillo.Panels
import Quillo.Theme

Item {
    required property CollectionDrag host

    // The host is a point under the pointer. The likeness hangs beneath it, and leaves the target in view.
    Item {
        id: holder

        x: -Math.round(width / 2)
        y: PanelScale.length(Theme.draggedDistance)
        transformOrigin: Item.Top
        opacity: Theme.draggedOpacity

        Shadow {
            anchors.fill: parent
            radius: Theme.radiusSmall
        }
    }

    Component {
        id: row

        CollectionCatRendererMobile2 {}
    }

    Component {
        id: tile

        CollectionItemRendererMobile2 {}
    }
}
