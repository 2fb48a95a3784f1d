import Quillo.Theme

IconSkin {
    picture: state.endsWith("AndSelected") ? "assets/graphics2/IconPause" : "assets/graphics2/IconPlay"
}
