pragma ComponentBehavior: Bound

import QtQuick
import Quillo.Theme

// Waves that spread from the middle, so that a sound's small switch does not stand alone in an empty area.
Item {
    id: rings

    height: width

    Repeater {
        model: Theme.soundRingCount

        Rectangle {
            required property int index

            anchors.centerIn: rings
            width: Math.min(Theme.soundSwitchSize * (index + 2), rings.width * (index + 2) / (Theme.soundRingCount + 1))
            height: width
            color: Theme.accent
            opacity: Theme.soundRingOpacity
            radius: width / 2
        }
    }
}
