import Quillo.Theme

PictureSkin {
    picture: "assets/graphics/subMenu/btn_Closewindow"
    pictureName: "btn_closewindow1"
    share: Theme.iconShare
}
