import QtQuick
import Quillo.Theme

// The root of a skin. One that dims fades as a whole in its host's disabled states.
Item {
    property bool dims: false

    opacity: dims && state.startsWith("disabled") ? Theme.disabledOpacity : 1
}
