import Quillo.Platform
import Quillo.Theme

// A sound switch covers its item's whole box, whatever that does to the picture's proportions.
Skin {
    required property Button hostComponent
    property alias picture: mainIcon.name

    implicitWidth: mainIcon.implicitWidth
    implicitHeight: mainIcon.implicitHeight

    Graphic {
        id: mainIcon

        objectName: "mainIcon"
        width: parent.width > 0 ? parent.width : implicitWidth
        height: parent.height > 0 ? parent.height : implicitHeight
    }
}
