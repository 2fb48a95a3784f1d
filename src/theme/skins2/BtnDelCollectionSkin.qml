import Quillo.Theme

LightIconSkin {
    picture: "assets/graphics2/IconDelCollection"
}
