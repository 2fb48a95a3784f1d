import QtQuick
import Quillo.Panels
import Quillo.Theme

Item {
    id: row

    required property TopicItemContainer host
    readonly property real padding: Theme.spaceWide
    readonly property real rowGap: Theme.spaceMedium

    // Never shown: it measures the captions of columns that have no rows yet.
    TopicCaption {
        id: ruler

        width: row.host.columnWidth
        visible: false
    }
}
