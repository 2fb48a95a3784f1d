// The least that a Qt Quick program can be, for the benchmark to compare the reader's start with: a window as
// large as the screen, in the colour that its argument names.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"color", QGuiApplication::arguments().value(1)}});
    engine.loadData("import QtQuick; Window { width: Screen.width; height: Screen.height; visible: true }");
    return QGuiApplication::exec();
}
