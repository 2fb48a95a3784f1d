import QtQuick
import Quillo.Theme

// The root of a skin. One that dims fades as a whole in its host's disabled states. Its host never measures less
// than the minimum, whatever size the host is given.
Item {
    property bool dims: false
    property real minimumWidth: 0
    property real minimumHeight: 0

    opacity: dims && state.startsWith("disabled") ? Theme.disabledOpacity : 1
}
