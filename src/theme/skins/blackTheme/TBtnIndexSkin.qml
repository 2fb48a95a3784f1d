import Quillo.Platform
import Quillo.Theme

// The index toggle. Its background answers the pointer and takes no notice of the selection.
Skin {
    id: skin

    required property ToggleButton hostComponent
    readonly property bool lit: state.startsWith("over")

    implicitWidth: background.implicitWidth
    implicitHeight: Theme.touchTarget

    FittedGraphic {
        id: background

        objectName: skin.lit ? "tabinactivebg1" : "tabactivebg1"
        name: "assets/graphics/theme_black/" + (skin.lit ? "mainMenuButtonBgSelectedM" : "mainMenuButtonBgM")
    }

    Graphic {
        id: icon

        objectName: "icon"
        anchors.centerIn: parent
        width: implicitWidth * background.fit
        height: implicitHeight * background.fit
        name: "assets/graphics/theme_black/iconIndex"
    }
}
