import QtQuick
import Quillo.Platform
import Quillo.Shell
import Quillo.Theme

// The floating button starts low on the right, so nothing stands below the right arrow.
Item {
    id: root

    required property NavigationButtons host
    readonly property real bookMiddle: Math.min(host.reziH, height) / 2
    readonly property real highestArrow: host.topZone + btnPrevTopic.height + Theme.spaceMedium

    // Beside the book or, where the book overhangs the window, over its edge.
    Button {
        id: btnPrev

        x: Math.round(Math.max(root.host.reziL - width - Theme.spaceMedium, Theme.navigationInset))
        y: Math.round(Math.max(root.bookMiddle - height / 2, root.highestArrow))
        accessibleName: "上一頁"
        skinClass: "skins/blackTheme/BtnPrevSkin"
    }

    Button {
        id: btnNext

        x: Math.round(Math.min(root.host.reziR + Theme.spaceMedium, root.width - width - Theme.navigationInset))
        y: btnPrev.y
        accessibleName: "下一頁"
        skinClass: "skins/blackTheme/BtnNextSkin"
    }

    Button {
        id: btnPrevTopic

        x: btnPrev.x
        y: btnPrev.y - height - Theme.spaceMedium
        height: Theme.touchTarget
        accessibleName: "上一個主題"
        skinClass: "skins/blackTheme/BtnPrevTopicSkin"
    }

    Button {
        id: btnNextTopic

        x: btnNext.x
        y: btnPrevTopic.y
        height: Theme.touchTarget
        accessibleName: "下一個主題"
        skinClass: "skins/blackTheme/BtnNextTopicSkin"
    }

    Button {
        id: btnSourceBook

        x: btnPrev.x
        y: btnPrev.y + btnPrev.height + Theme.spaceMedium
        accessibleName: "回到原書"
        skinClass: "skins2/BtnSourceBookSkin"
    }
}
