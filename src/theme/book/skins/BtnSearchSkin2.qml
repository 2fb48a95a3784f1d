import Quillo.Theme

IconSkin {
    picture: "assets/graphics2/IconSearch"
    pictureName: "iconSearch"
}
