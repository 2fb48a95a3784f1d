import Quillo.Theme

PictureSkin {
    dims: true
    picture: "assets/graphics/viewBook"
}
