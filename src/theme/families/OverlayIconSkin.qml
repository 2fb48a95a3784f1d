import Quillo.Theme

// An icon button that stays legible over any picture.
IconSkin {
    discColor: Theme.scrim
    rimColor: Theme.hairline
}
