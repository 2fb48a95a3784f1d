import QtQuick
import Quillo.Panels
import Quillo.Theme

Item {
    required property CollectionDrag host

    Item {
        id: holder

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
