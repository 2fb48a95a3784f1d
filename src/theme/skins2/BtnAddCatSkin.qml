import Quillo.Theme

IconSkin {
    picture: "assets/graphics2/IconAddCat"
    discColor: Theme.accent
}
