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

    quillo::prepareProcess();
    const QGuiApplication application(argc, argv);
    quillo::test::allowWarning("XDG_RUNTIME_DIR");
    return quillo::test::runTests();
}
