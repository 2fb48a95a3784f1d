import QtQuick
import Quillo.Platform
import Quillo.Theme

// A background behind a container's children. The fill lies inside it, so that each has an opacity of its own.
Skin {
    required property SkinnableContainer hostComponent
    readonly property alias background: background
    readonly property alias bgFill: bgFill
    readonly property alias contentGroup: contentGroup

    dims: true

    Item {
        id: background

        objectName: "background"
        anchors.fill: parent

        Rectangle {
            id: bgFill

            objectName: "bgFill"
            anchors.fill: parent
        }
    }

    Item {
        id: contentGroup

        objectName: "contentGroup"
        anchors.fill: parent
    }
}
