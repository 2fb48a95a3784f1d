import QtQuick
import Quillo.Platform
import Quillo.Theme

Item {
    id: skin

    required property Scroller hostComponent
    readonly property Flickable view: hostComponent.viewport as Flickable

    ScrollIndicator {
        objectName: "verticalIndicator"
        view: skin.view
    }

    ScrollIndicator {
        objectName: "horizontalIndicator"
        vertical: false
        view: skin.view
    }
}
