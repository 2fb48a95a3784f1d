import Quillo.Theme

CategoryTabSkin {
    fontSize: Theme.fontLarge
}
