/*
 * Puts the shell on the stage and ties the stage's window to it. The constructor passes changes of
 * the bookcase's name on to the title; showWindow then sizes and shows that same window.
 */
#include "QuilloM_ZEL.h"

#include "controls/Qml.h"
#include "display/DisplayTree.h"
#include "display/Stage.h"

#include <QQuickWindow>
#include <QScreen>

namespace quillo {

namespace {

constexpr QRgb backgroundColor = 0x1F1F1F;
constexpr QSize smallestWindow(480, 480);

} // namespace

QuilloM_ZEL::QuilloM_ZEL()
{
    QQuickWindow* window = stage()->window();
    // QColor ignores the alpha byte of a QRgb, so the colour is opaque.
    window->setColor(backgroundColor);
    const HeaderBar* header = &_shell.headerBar();
    QObject::connect(header, &HeaderBar::bookCaseNameChanged, window,
                     [window, header] { window->setTitle(header->bookCaseName()); });

    fillParent(&_shell, stage());
    addChild(stage(), &_shell);
}

void QuilloM_ZEL::showWindow()
{
    QQuickWindow* window = stage()->window();
    window->setMinimumSize(smallestWindow);
    // The geometry serves where no window manager maximises.
    window->setGeometry(window->screen()->availableGeometry());
    window->showMaximized();
}

} // namespace quillo
