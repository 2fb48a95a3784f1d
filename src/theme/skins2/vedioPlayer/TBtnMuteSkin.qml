import Quillo.Theme

IconSkin {
    picture: state.endsWith("AndSelected") ? "assets/graphics2/IconMute" : "assets/graphics2/IconVolume"
}
