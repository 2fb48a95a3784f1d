#include "display/Startup.h"
#include "support/TestSupport.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Set QUILLO_TEST_PLATFORM=xcb to watch a test in a real window.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QUILLO_TEST_PLATFORM", "offscreen").toUtf8());
    if (!qEnvironmentVariableIsSet("QUILLO_TEST_PLATFORM"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Qt Quick merges a finger's moves between frames, and a test draws none in the middle of a stroke.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    // No test plays through the developer's speakers. One that listens starts a sound server of its own.
    qputenv("PULSE_SERVER", "unix:/nonexistent");

    quillo::prepareProcess();
    const QGuiApplication application(argc, argv);
    // What Qt says of this set-up and of its own web engine types.
    for (const char* text : {"XDG_RUNTIME_DIR", "pa_context_connect() failed", "No suitable graphics backend",
                             "nor default- and copy-constructible"})
        quillo::test::allowWarning(text);
    return quillo::test::runTests();
}
