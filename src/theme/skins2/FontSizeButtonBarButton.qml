import Quillo.Platform
import Quillo.Theme

// One text size. Pressed or selected, it is filled solid and lettered in black.
Skin {
    id: skin

    required property ToggleButton hostComponent
    readonly property bool lit: state === "down" || state.endsWith("AndSelected")

    dims: true
    implicitWidth: Math.max(Theme.buttonMinimum, Math.ceil(labelDisplay.implicitWidth))
    implicitHeight: Math.max(Theme.buttonMinimum, Math.ceil(labelDisplay.implicitHeight))

    ChromeRectangle {
        id: border

        objectName: "border"
        anchors.fill: parent
        host: skin.hostComponent
        radius: host.cornerRadius
        strokeColor: Theme.outline
    }

    ChromeRectangle {
        id: fill

        objectName: "fill"
        anchors.fill: parent
        fillColor: Theme.text
        host: skin.hostComponent
        opacity: skin.lit ? 1 : Theme.washOpacity
        radius: host.cornerRadius
    }

    ButtonLabel {
        id: labelDisplay

        color: skin.lit ? Theme.black : Theme.text
        host: skin.hostComponent
    }
}
