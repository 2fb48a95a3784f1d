import Quillo.Theme

ArrowSkin {
    picture: "assets/graphics/arrowRight"
}
