import QtQuick
import Quillo.Panels
import Quillo.Theme

// Stands in the middle of a view that has nothing to show, and says why.
Column {
    id: notice

    property alias picture: icon.name
    property alias title: title.text
    property alias advice: advice.text
    property bool light: false

    anchors.centerIn: parent
    width: parent.width - 2 * Theme.spaceWide
    spacing: Theme.spaceSmall

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(PanelScale.length(Theme.emptyDiscSize), Math.round(notice.parent.height * Theme.emptyDiscShare))
        height: width
        color: notice.light ? Theme.defaultBox : Theme.surface
        radius: width / 2

        FittedGraphic {
            id: icon

            share: Theme.iconShare
        }
    }

    Label {
        id: title

        width: parent.width
        color: notice.light ? Theme.textOnLight : Theme.text
        font.pixelSize: PanelScale.font(Theme.fontHeadline)
        horizontalAlignment: Text.AlignHCenter
        topPadding: Theme.spaceSmall
        wrapMode: Text.Wrap
    }

    Label {
        id: advice

        width: parent.width
        color: notice.light ? Theme.textSecondaryOnLight : Theme.textSecondary
        font.pixelSize: PanelScale.font(Theme.fontLarge)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
