import Quillo.Theme

ContainerSkin {
    bgFill.color: Theme.surface
    bgFill.radius: Theme.radiusMedium
}
