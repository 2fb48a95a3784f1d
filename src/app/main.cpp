/*
 * Starts the reader: it prepares the process, opens the bookcase's private folder, then builds the
 * shell and runs the event loop. If the folder is in use already, a message panel on the stage
 * takes the place of the shell, and the process ends with a failure code.
 */
#include "application/PrivateFolder.h"
#include "application/QuilloM_ZEL.h"
#include "controls/Qml.h"
#include "controls/ThemeFiles.h"
#include "core/LifeCycle.h"
#include "core/Storage.h"
#include "display/Stage.h"
#include "display/Startup.h"
#include "settings/CaseSettings.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

#include <cstdio>

using namespace quillo;

namespace {

// Whoever started it from a menu sees no terminal, so it is said in a window too, for a moment.
int refuseSecondStart(const QString& folder)
{
    std::fprintf(stderr, "Quillo is already running with its data in %s\n", qUtf8Printable(folder));

    Prompter prompter(*stage());
    MessagePanel& panel = prompter.msgPanel();
    QQuickWindow* window = stage()->window();
    window->setColor(Qt::black);
    window->resize((QSizeF(760, 460) * MessagePanel::deviceFactor()).toSize());
    prompter.openMsgPanel(prompts::alreadyRunning());
    fillParent(&panel, stage());
    window->show();

    // Closing the panel and the timer both end the loop below, whichever comes first. The 0 that
    // exit() hands to exec() is dropped, as the start has failed either way.
    addEventListener(&panel, PopPanelEvent::CLOSE, &panel, [] { QCoreApplication::exit(); });
    setTimeout(&panel, 3s, [] { QCoreApplication::exit(); });
    QGuiApplication::exec();
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    prepareProcess();
    const QGuiApplication application(argc, argv);
    // The application name is part of AppDataLocation, so it is set before privateFolder asks for
    // that path.
    QGuiApplication::setApplicationName("Quillo");
    QGuiApplication::setDesktopFileName("quillo");
    QGuiApplication::setWindowIcon(QIcon(themeFile("assets/quillo.svg")));
    measureScreen();

    const QString folder = privateFolder(CaseSettings::getInstance().bookCaseID());
    if (Storage::instance().open(folder) == Storage::OpenResult::InUse)
        return refuseSecondStart(folder);

    LifeCycle::instance().exitOnTermination();
    LifeCycle::instance().watchNetwork();

    QuilloM_ZEL reader;
    QuilloM_ZEL::showWindow();
    return QGuiApplication::exec();
}
