import QtQuick
import Quillo.Platform
import Quillo.Shell
import Quillo.Theme

Row {
    id: hgButtons

    required property SubMenu host
    readonly property int buttonSize: Theme.menuButtonSize * host.deviceFactor
    readonly property bool showsWindowButtons: host.currentState === "desktop"

    Button {
        id: btnCollect

        width: hgButtons.buttonSize
        height: width
        accessibleName: "我的收藏"
        skinClass: "skins2/BtnOpenCollectionSkin"
    }

    Button {
        id: btnInfo

        width: hgButtons.buttonSize
        height: width
        accessibleName: "資訊"
        skinClass: "skins2/BtnInfoSkin"
    }

    Button {
        id: btnMinApp

        width: hgButtons.buttonSize
        height: width
        accessibleName: "最小化"
        skinClass: "skins2/BtnMinWinSkin"
        visible: hgButtons.showsWindowButtons
    }

    Button {
        id: btnMaxApp

        width: hgButtons.buttonSize
        height: width
        accessibleName: "最大化"
        skinClass: "skins2/BtnMaxWinSkin"
        visible: hgButtons.showsWindowButtons
    }

    Button {
        id: btnExitApp

        width: hgButtons.buttonSize
        height: width
        accessibleName: "結束"
        skinClass: "skins2/BtnExitSkin"
    }
}
