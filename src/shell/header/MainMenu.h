#pragma once

#include "header/Menu.h"

namespace quillo {

class ToggleButton;

/// The reading toggles of the header: back to the front cover, and into or out of the topic panel. The index
/// toggle is not offered. The menu resets itself whenever it arrives on the stage.
class MainMenu : public quillo::Menu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++.")

public:
    static constexpr QLatin1String stateCover{"stateCover"};
    static constexpr QLatin1String stateIndex{"stateIndex"};
    static constexpr QLatin1String stateTopic{"stateTopic"};
    static constexpr QLatin1String stateBook{"stateBook"};
    static constexpr QLatin1String stateNone{"stateNone"};

    explicit MainMenu(QQuickItem* parent = nullptr);

    void reset();

private:
    void choose(const QString& state, EventType command);
    void showSelection();
};

} // namespace quillo
