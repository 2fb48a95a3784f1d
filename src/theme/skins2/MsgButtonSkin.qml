import Quillo.Platform
import Quillo.Theme

// A button of the message panel. A chrome colour sets the main answer apart from the others.
Skin {
    id: skin

    required property Button hostComponent

    dims: true
    minimumWidth: Theme.messageButtonWidth
    minimumHeight: Theme.messageButtonHeight
    implicitWidth: Math.max(minimumWidth, Math.ceil(labelDisplay.implicitWidth))
    implicitHeight: Math.max(minimumHeight, Math.ceil(labelDisplay.implicitHeight))

    ChromeRectangle {
        id: fill

        objectName: "fill"
        anchors.fill: parent
        fillColor: Theme.surfaceHigh
        host: skin.hostComponent
        radius: height / 2
    }

    ButtonLabel {
        id: labelDisplay

        color: Theme.white
        host: skin.hostComponent
        leftPadding: Theme.spaceWide
        rightPadding: Theme.spaceWide
    }
}
