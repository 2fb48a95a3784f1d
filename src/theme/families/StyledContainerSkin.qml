import Quillo.Theme

// A container background in its host's colour and opacity.
ContainerSkin {
    state: "disabled"
    background.opacity: hostComponent.backgroundAlpha
    bgFill.color: hostComponent.backgroundColor
}
