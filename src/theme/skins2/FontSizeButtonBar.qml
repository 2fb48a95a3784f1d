import QtQuick
import Quillo.Platform
import Quillo.Theme

// The text-size bar: each button's label is set in the size that it stands for, largest first.
Skin {
    required property ButtonBar hostComponent
    readonly property alias dataGroup: dataGroup
    readonly property Component firstButton: SizeButton {
        objectName: "FontSizeButtonBarInnerClass0"
        fontSize: Theme.fontHeadline
    }
    readonly property Component middleButton: SizeButton {
        objectName: "FontSizeButtonBarInnerClass1"
        fontSize: Theme.fontTitle
    }
    readonly property Component lastButton: SizeButton {
        objectName: "FontSizeButtonBarInnerClass2"
        fontSize: Theme.fontLarge
    }

    component SizeButton: ToggleButton {
        width: Theme.fontSizeButtonSize
        height: Theme.fontSizeButtonSize
        skinClass: "skins2/FontSizeButtonBarButton"
        // The style sheet gives these buttons their corners.
        styleName: "FontSizeButton"
    }

    dims: true
    implicitWidth: dataGroup.implicitWidth
    implicitHeight: dataGroup.implicitHeight

    Row {
        id: dataGroup

        objectName: "dataGroup"
        spacing: Theme.spaceSmall
    }
}
