#pragma once

#include "header/Menu.h"

namespace quillo {

/// The commands that the header always offers: the collections, the information page if the edition has one,
/// and exit. The state "desktop" adds the window buttons.
class SubMenu : public quillo::Menu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++.")

public:
    static constexpr QLatin1String mobile{"mobile"};
    static constexpr QLatin1String desktop{"desktop"};

    explicit SubMenu(QQuickItem* parent = nullptr);
};

} // namespace quillo
