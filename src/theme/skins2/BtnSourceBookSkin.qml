import Quillo.Theme

OverlayIconSkin {
    picture: "assets/graphics2/IconReturn"
}
