import Quillo.Theme

PictureSkin {
    picture: "assets/graphics/pause"
}
