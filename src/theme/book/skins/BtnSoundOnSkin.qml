import Quillo.Theme

SoundSwitchSkin {
    picture: "assets/graphics/soundOn"
}
