import QtQuick
import Quillo.Theme

// A slim mark along one edge of a view, which tells what part of the content is in sight.
Rectangle {
    // Null until the scroller has its viewport.
    required property Flickable view
    property bool vertical: true
    readonly property real ratio: !view ? 1 : vertical ? view.visibleArea.heightRatio : view.visibleArea.widthRatio
    readonly property real position: !view ? 0 : vertical ? view.visibleArea.yPosition : view.visibleArea.xPosition
    readonly property real track: (vertical ? parent.height : parent.width) - 2 * Theme.indicatorInset
    readonly property real length: Math.min(track, Math.max(Theme.indicatorMinimum, ratio * track))
    readonly property real progress: ratio < 1 ? Math.max(0, Math.min(1, position / (1 - ratio))) : 0
    readonly property real along: Theme.indicatorInset + progress * (track - length)

    x: vertical ? parent.width - width - Theme.indicatorInset : along
    y: vertical ? along : parent.height - height - Theme.indicatorInset
    width: vertical ? Theme.indicatorWidth : length
    height: vertical ? length : Theme.indicatorWidth
    color: Theme.indicator
    radius: Theme.indicatorWidth / 2
    visible: ratio > 0 && ratio < 1
}
