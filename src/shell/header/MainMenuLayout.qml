import QtQuick
import Quillo.Platform
import Quillo.Shell
import Quillo.Theme

Row {
    id: hgMenuBar

    required property MainMenu host
    readonly property int buttonSize: Theme.menuButtonSize * host.deviceFactor
    readonly property bool showsTopics: host.currentState === "stateTopic"

    ToggleButton {
        id: btnCover

        width: hgMenuBar.buttonSize
        height: width
        accessibleName: "封面"
        skinClass: "skins2/TBtnCoverSkin"
    }

    ToggleButton {
        id: btnIndex

        width: hgMenuBar.buttonSize
        height: width
        accessibleName: "目錄"
        skinClass: "skins/blackTheme/TBtnIndexSkin"
    }

    ToggleButton {
        id: btnTopic

        width: hgMenuBar.buttonSize
        height: width
        accessibleName: hgMenuBar.showsTopics ? "回到書本" : "主題"
        skinClass: hgMenuBar.showsTopics ? "skins2/TBtnBookSkin" : "skins2/TBtnTopicSkin"
    }
}
