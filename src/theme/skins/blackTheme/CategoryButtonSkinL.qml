import Quillo.Theme

CategoryTabSkin {
    fontSize: Theme.fontHeadline
}
