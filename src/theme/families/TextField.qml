import QtQuick
import Quillo.Theme

// One line of text entry on a rounded well, which is outlined in the accent while it has the keyboard.
TextInput {
    id: field

    property alias placeholder: hint.text
    // False where the layout draws a box of its own around the field.
    property alias framed: well.visible
    property bool light: false

    clip: true
    color: light ? Theme.textOnLight : Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    leftPadding: framed ? Theme.spaceMedium : 0
    rightPadding: leftPadding
    topPadding: Theme.spaceTiny
    bottomPadding: Theme.spaceTiny
    selectByMouse: true
    selectedTextColor: Theme.textOnAccent
    selectionColor: Theme.accent
    verticalAlignment: TextInput.AlignVCenter

    Rectangle {
        id: well

        anchors.fill: parent
        z: -1
        border.color: field.activeFocus ? Theme.accent : field.light ? Theme.lightDivider : Theme.outline
        border.width: Theme.lineWidth
        color: field.light ? Theme.lightSurface : Theme.sunken
        radius: Theme.radiusMedium
    }

    Label {
        id: hint

        anchors.fill: parent
        color: field.light ? Theme.textSecondaryOnLight : Theme.textHint
        elide: Text.ElideRight
        font: field.font
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        verticalAlignment: Text.AlignVCenter
        visible: field.length === 0 && field.preeditText === ""
    }
}
