import Quillo.Theme

ContainerSkin {
    background.visible: hostComponent.hasBackgroundColor
    bgFill.color: hostComponent.backgroundColor
    bgFill.opacity: hostComponent.backgroundAlpha
}
