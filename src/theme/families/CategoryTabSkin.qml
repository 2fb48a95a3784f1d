import Quillo.Platform
import Quillo.Theme

// A tab of the category bar. The selected one rises out of its bounds, black and open at the bottom.
Skin {
    id: skin

    required property ToggleButton hostComponent
    // The tab's height and margins follow from the size of its type.
    required property int fontSize
    readonly property bool raised: state.endsWith("AndSelected")

    dims: true
    implicitWidth: Math.max(Theme.buttonMinimum, Math.ceil(labelDisplay.implicitWidth))
    implicitHeight: Math.max(Theme.buttonMinimum, Math.round(fontSize * Theme.tabHeightInEms))

    ChromeRectangle {
        id: border

        objectName: "border"
        anchors.fill: parent
        anchors.topMargin: skin.raised ? -Theme.tabRise : 0
        anchors.bottomMargin: skin.raised ? Theme.tabRise + Theme.lineWidth : 0
        host: skin.hostComponent
        radius: host.cornerRadius
        strokeColor: skin.raised ? Theme.tabSelectedOutline : Theme.surfaceLow
    }

    ChromeRectangle {
        id: fill

        objectName: "fill"
        anchors.fill: parent
        anchors.margins: Theme.lineWidth
        anchors.topMargin: border.anchors.topMargin + Theme.lineWidth
        anchors.bottomMargin: skin.raised ? Theme.tabRise - Theme.lineWidth : Theme.lineWidth
        fillColor: skin.raised ? Theme.black : Theme.surfaceLow
        host: skin.hostComponent
        radius: host.cornerRadius
    }

    ButtonLabel {
        id: labelDisplay

        anchors.verticalCenterOffset: skin.raised ? -Theme.tabRise : 0
        color: skin.raised ? Theme.white : Theme.textSecondary
        font.pixelSize: skin.fontSize
        host: skin.hostComponent
        leftPadding: skin.fontSize * Theme.tabMarginInEms
        maximumLineCount: 1
        rightPadding: leftPadding
    }
}
