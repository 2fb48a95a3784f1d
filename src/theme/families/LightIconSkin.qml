import Quillo.Theme

// An icon button of the light collections panel.
IconSkin {
    discColor: Theme.lightSurface
    rimColor: Theme.lightDivider
}
