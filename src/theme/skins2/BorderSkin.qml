import Quillo.Theme

StyledContainerSkin {
    id: skin

    Shadow {
        anchors.fill: parent
        z: -1
        opacity: skin.background.opacity
    }
}
