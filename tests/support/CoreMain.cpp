/*
 * Runs the tests under a QCoreApplication, so without any windows.
 */
#include "support/TestSupport.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    return quillo::test::runTests();
}
