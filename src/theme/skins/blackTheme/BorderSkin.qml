import Quillo.Theme

StyledContainerSkin {
    bgFill.radius: hostComponent.cornerRadius
}
