import QtQuick
import QtQuick.Layouts
import Quillo.Platform
import Quillo.Theme

// A video over black with a row of controls: on a shade along its bottom edge, or on a floating plate in full screen.
Skin {
    id: skin

    required property VideoPlayer hostComponent
    readonly property bool fullScreen: state.endsWith("AndFullScreen")
    readonly property color chromeColor: fullScreen ? Theme.fullScreenChrome : hostComponent.chromeColor

    dims: true
    state: "uninitialized"

    Shadow {
        objectName: "dropShadow"
        anchors.fill: parent
        enabled: false
        visible: !skin.fullScreen && skin.hostComponent.dropShadowVisible
    }

    Item {
        id: clippedGroup

        anchors.fill: parent
        clip: true

        ChromeRectangle {
            anchors.fill: parent
            chrome: skin.chromeColor
            fillColor: Theme.black
            host: skin.hostComponent
        }

        VideoDisplay {
            id: videoDisplay

            anchors.fill: parent
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: skin.fullScreen ? Math.min(parent.width, Theme.fullScreenControlsWidth) : parent.width
            height: parent.height

            Item {
                id: playerControls

                anchors.bottom: parent.bottom
                anchors.bottomMargin: skin.hostComponent.playerControlsY
                width: parent.width
                height: row.height + row.anchors.bottomMargin + (skin.fullScreen ? Theme.spaceSmall : Theme.spaceHuge)
                opacity: skin.hostComponent.playerControlsAlpha
                visible: skin.hostComponent.playerControlsVisible

                Rectangle {
                    anchors.fill: parent
                    enabled: false
                    visible: !skin.fullScreen

                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.clear }
                        GradientStop { position: 0.55; color: Theme.backdrop }
                        GradientStop { position: 1; color: Theme.scrim }
                    }
                }

                // Clear in a window, where it only keeps a tap between two controls from counting as one on the picture.
                ChromeRectangle {
                    anchors.fill: row
                    anchors.margins: -Theme.spaceSmall
                    chrome: skin.chromeColor
                    fillColor: skin.fullScreen ? Theme.scrim : Theme.clear
                    host: skin.hostComponent
                    radius: Theme.radiusLarge
                    strokeColor: skin.fullScreen ? Theme.hairline : Theme.clear
                }

                RowLayout {
                    id: row

                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: skin.fullScreen ? Theme.spaceHuge : Theme.spaceTiny
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 2 * Theme.spaceSmall
                    spacing: Theme.spaceTiny

                    ToggleButton {
                        id: playPauseButton

                        z: activeFocus ? 1 : 0
                        accessibleName: selected ? "暫停" : "播放"
                        skinClass: "skins2/vedioPlayer/TBtnPlayPauseSkin"
                    }

                    ScrubBar {
                        id: scrubBar

                        Layout.fillWidth: true
                        Layout.minimumWidth: implicitWidth
                        Layout.rightMargin: Theme.spaceTiny
                        skinClass: "skins2/vedioPlayer/ScrubBarSkin"
                    }

                    Row {
                        spacing: Theme.spaceTiny
                        visible: skin.width >= Theme.playerRoomForTimes

                        Label {
                            id: currentTimeDisplay

                            color: skin.fullScreen ? Theme.accent : Theme.white
                            font.pixelSize: Theme.fontCaption
                        }

                        Label {
                            id: timeDivider

                            color: durationDisplay.color
                            font: currentTimeDisplay.font
                            text: "/"
                        }

                        Label {
                            id: durationDisplay

                            color: skin.fullScreen ? Theme.white : Theme.text
                            font: currentTimeDisplay.font
                        }
                    }

                    VolumeBar {
                        id: volumeBar

                        Layout.preferredWidth: skin.width >= Theme.playerRoomForVolume ? implicitWidth : Theme.touchTarget
                        z: activeFocus ? 1 : 0
                        skinClass: "skins2/vedioPlayer/VolumeBarSkin"
                    }

                    Button {
                        id: fullScreenButton

                        z: activeFocus ? 1 : 0
                        accessibleName: skin.fullScreen ? "離開全螢幕" : "全螢幕"
                        skinClass: skin.fullScreen ? "skins2/vedioPlayer/BtnLeaveFullScreenSkin" : "skins2/vedioPlayer/BtnFullScreenSkin"
                    }
                }
            }

            ChromeRectangle {
                objectName: "frame"
                anchors.fill: parent
                enabled: false
                host: skin.hostComponent
                strokeColor: Theme.hairline
                visible: !skin.fullScreen
            }
        }
    }
}
