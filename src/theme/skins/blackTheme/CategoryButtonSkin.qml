import Quillo.Theme

CategoryTabSkin {
    fontSize: Theme.fontSmall
}
