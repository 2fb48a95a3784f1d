import Quillo.Theme

IconSkin {
    picture: "assets/graphics2/IconClosePanel"
    discColor: Theme.surface
}
