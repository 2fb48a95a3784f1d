#pragma once

#include "core/Clock.h"
#include "header/FloatButton.h"
#include "header/MainMenu.h"
#include "header/SubMenu.h"

namespace quillo {

/// The menu bar at the top of the shell. It stands fixed over the bookcase; over a book it slides out of
/// sight by itself, and two sense areas and the floating button bring it back. Every command of the bar is
/// sent from the header as a MenuEvent.
///
/// Place it at the stage's origin and give it the stage's width. Only the bar, the floating button and the
/// sense areas take the pointer; those are a thin strip along the top edge, and the top left corner.
class HeaderBar : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++.")
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool fixed READ isFixed NOTIFY currentStateChanged)
    Q_PROPERTY(QString bookCaseName READ bookCaseName WRITE setBookCaseName NOTIFY bookCaseNameChanged)
    Q_PROPERTY(qreal deviceFactor READ deviceFactor CONSTANT)
    Q_PROPERTY(qreal num69 READ num69 CONSTANT)
    Q_PROPERTY(qreal num20 READ num20 CONSTANT)
    Q_PROPERTY(qreal num10 READ num10 CONSTANT)
    Q_PROPERTY(int fontSize20 READ fontSize20 CONSTANT)
    Q_PROPERTY(int pix3 READ pix3 CONSTANT)

public:
    static constexpr QLatin1String StateNone{"None"};
    static constexpr QLatin1String StateBookCase{"StateBookCase"};
    static constexpr QLatin1String StateBook{"StateBook"};
    static constexpr QLatin1String StateTopic{"StateTopic"};

    explicit HeaderBar(QQuickItem* parent = nullptr);

    const QString& currentState() const { return _currentState; }
    /// The state that the header is already in changes nothing.
    void setCurrentState(const QString& state);
    /// Whether the state is one in which the bar never hides.
    bool isFixed() const { return _currentState == StateNone || _currentState == StateBookCase; }

    const QString& bookCaseName() const { return _bookCaseName; }
    void setBookCaseName(const QString& name);

    /// Shows the bar at once and, unless it is fixed, slides it up two seconds later.
    void hide();
    void resetMainMenu();

    /// Null until the header has been in StateBook.
    MainMenu* mainMenu() const { return _mainMenu.get(); }
    SubMenu* subMenu() { return &_subMenu; }
    FloatButton* floatButton() { return &_floatButton; }

    qreal deviceFactor() const { return _deviceFactor; }
    /// The height of the bar.
    qreal num69() const { return 69 * _deviceFactor; }
    qreal num20() const { return 20 * _deviceFactor; }
    qreal num10() const { return 10 * _deviceFactor; }
    int fontSize20() const { return int(num20()); }
    int pix3() const { return int(3 * _deviceFactor); }

signals:
    void currentStateChanged();
    void bookCaseNameChanged();

private:
    void listenOnSenseArea(QQuickItem* area);
    void relayCommands(Menu* menu, std::initializer_list<EventType> commands);
    void placeMainMenu();
    void onStateChangeComplete();

    void showMenuBar();
    void hideMenuBar(Duration delay = {});
    void hideIfShown();

    qreal _deviceFactor;
    QString _currentState = StateNone;
    QString _bookCaseName;
    QQuickItem* _menuBar = nullptr;
    std::unique_ptr<MainMenu> _mainMenu;
    SubMenu _subMenu;
    FloatButton _floatButton{num69(), _deviceFactor};
    TimerId _intervalId = 0;
};

} // namespace quillo
