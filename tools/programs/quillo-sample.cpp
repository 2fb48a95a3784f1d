/*
 * Draws the sample bookcase into the folder given as first argument, and exits with 2 for wrong
 * usage or 1 when publishing throws.
 */
#include "sample/SampleBookcase.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Setting type takes a GUI application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Like the platform above, this has to change before QGuiApplication is constructed, which
    // reads both.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // A leading dash is refused, so "--help" prints the usage instead of naming a folder.
    if (arguments.size() < 2 || arguments.size() > 3 || arguments[1].startsWith(u'-')) {
        QTextStream(stderr) << "Usage: quillo-sample <folder> [root address]\n"
                               "Draws the sample bookcase into a folder for quillo-service.\n";
        return 2;
    }

    try {
        quillo::sample::publishSample(arguments[1], arguments.value(2, "http://127.0.0.1:8470"));
    } catch (const std::exception& error) {
        QTextStream(stderr) << error.what() << '\n';
        return 1;
    }
}
