import QtQuick
import Quillo.Theme

// Text in the theme's type. Always plain, since most texts come from outside the program.
Text {
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    textFormat: Text.PlainText
}
