import Quillo.Platform
import Quillo.Theme

// A button that is nothing but its picture, which keeps its proportions within the button's box.
Skin {
    required property Button hostComponent
    property alias picture: icon.name
    property alias pictureName: icon.objectName
    property alias share: icon.share

    implicitWidth: icon.implicitWidth / share
    implicitHeight: icon.implicitHeight / share

    FittedGraphic {
        id: icon

        objectName: "icon"
    }
}
