import Quillo.Theme

ArrowSkin {
    arrows: 2
    picture: "assets/graphics/arrowRight"
}
