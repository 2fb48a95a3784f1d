import Quillo.Platform
import Quillo.Theme

// A general labelled button, slightly raised from its surface.
Skin {
    id: skin

    required property Button hostComponent

    dims: true
    minimumWidth: Theme.buttonMinimum
    minimumHeight: Theme.buttonMinimum
    implicitWidth: Math.max(minimumWidth, Math.ceil(labelDisplay.implicitWidth))
    implicitHeight: Math.max(minimumHeight, Math.ceil(labelDisplay.implicitHeight))

    ChromeRectangle {
        id: shadow

        objectName: "shadow"
        anchors.fill: parent
        anchors.topMargin: Theme.lineWidth
        anchors.bottomMargin: -Theme.lineWidth
        fillColor: Theme.shadow
        host: skin.hostComponent
        radius: host.cornerRadius
    }

    ChromeRectangle {
        id: fill

        objectName: "fill"
        anchors.fill: parent
        fillColor: Theme.surfaceHigh
        host: skin.hostComponent
        radius: host.cornerRadius
    }

    ChromeRectangle {
        id: lowlight

        objectName: "lowlight"
        anchors.fill: parent
        anchors.topMargin: parent.height / 2
        fillColor: Theme.black
        host: skin.hostComponent
        opacity: Theme.sheenOpacity
        radius: host.cornerRadius
    }

    ChromeRectangle {
        id: highlight

        objectName: "highlight"
        anchors.fill: parent
        anchors.margins: Theme.lineWidth
        host: skin.hostComponent
        opacity: Theme.sheenOpacity
        radius: host.cornerRadius
        strokeColor: Theme.white
    }

    ChromeRectangle {
        id: border

        objectName: "border"
        anchors.fill: parent
        host: skin.hostComponent
        radius: host.cornerRadius
        strokeColor: Theme.outline
    }

    ButtonLabel {
        id: labelDisplay

        host: skin.hostComponent
        leftPadding: Theme.spaceLarge
        padding: Theme.spaceSmall
        rightPadding: Theme.spaceLarge
    }
}
