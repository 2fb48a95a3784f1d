import QtQuick
import Quillo.Theme

// A topic's subject and brief. The columns have one width on every device, and so has this type.
Item {
    property alias subject: lblSubject.text
    property alias brief: lblBrief.text

    implicitHeight: lblBrief.y + (brief === "" ? 0 : lblBrief.implicitHeight)

    Label {
        id: lblSubject

        objectName: "lblSubject"
        y: Theme.spaceSmall
        width: parent.width
        elide: Text.ElideRight
        font.bold: true
        maximumLineCount: Theme.topicSubjectLines
        wrapMode: Text.Wrap
    }

    Rectangle {
        id: line

        y: lblSubject.y + lblSubject.implicitHeight + Theme.spaceTiny
        width: parent.width
        height: Theme.lineWidth
        color: Theme.accent
    }

    Label {
        id: lblBrief

        objectName: "lblBrief"
        y: line.y + Theme.spaceSmall
        width: parent.width
        bottomPadding: Theme.spaceTiny
        color: Theme.textSecondary
        elide: Text.ElideRight
        font.pixelSize: Theme.fontCaption
        maximumLineCount: Theme.topicBriefLines
        wrapMode: Text.Wrap
    }
}
