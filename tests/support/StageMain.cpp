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
    // No test plays through the developer's speakers. One that listens starts a sound server of its own.
    qputenv("PULSE_SERVER", "unix:/nonexistent");

    quillo::prepareProcess();
    const QGuiApplication application(argc, argv);
    quillo::test::allowWarning("XDG_RUNTIME_DIR");
    quillo::test::allowWarning("pa_context_connect() failed");
    return quillo::test::runTests();
}
