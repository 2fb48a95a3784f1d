import Quillo.Theme

// As high as a finger needs, but no wider than its picture, which must reach the ends of the track.
IconSkin {
    implicitWidth: Theme.iconSize
    picture: "assets/graphics2/IconThumb"
    share: 1
}
