import QtQuick
import Quillo.Platform

// Worn while a row or tile is dragged, when the list does not scroll: it draws nothing.
Item {
    required property Scroller hostComponent
}
