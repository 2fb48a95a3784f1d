import QtQuick
import Quillo.Panels
import Quillo.Platform
import Quillo.Theme

Item {
    id: row

    required property TopicItemRenderer host
    // A picture loads anew whenever it is given an address, even the same; these pass on changes only.
    readonly property string sourceL: host.snapshotSourceL
    readonly property string sourceR: host.snapshotSourceR

    SkinnableContainer {
        id: thumbnailBox

        anchors.fill: parent
        handCursor: row.host.imgAlpha === 1
        skinClass: "book/components/topic/BorderSkin"

        ContentImage {
            id: imgThumbnailL

            x: Theme.lineWidth
            y: Theme.lineWidth
            width: Math.floor(row.host.imgWidth / 2)
            height: row.host.imgHeight
            asynchronous: true
            opacity: row.host.imgAlpha
            source: row.sourceL
        }

        ContentImage {
            id: imgThumbnailR

            anchors.left: imgThumbnailL.right
            y: Theme.lineWidth
            width: row.host.imgWidth - imgThumbnailL.width
            height: row.host.imgHeight
            asynchronous: true
            opacity: row.host.imgAlpha
            source: row.sourceR
        }

        Rectangle {
            anchors.fill: parent
            border.color: Theme.accent
            border.width: Theme.markWidth
            color: Theme.clear
            visible: row.host.inviting
        }
    }

    TopicCaption {
        anchors.top: parent.bottom
        width: parent.width
        brief: row.host.brief
        subject: row.host.subject
        visible: row.host.hasCaption
    }
}
