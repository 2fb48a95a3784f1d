import Quillo.Theme

ContainerSkin {
    bgFill.color: Theme.surfaceLow
    bgFill.radius: Theme.radiusSmall
}
