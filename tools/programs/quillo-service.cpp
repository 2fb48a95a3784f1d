/*
 * Serves a published folder over the network until the event loop ends, after checking the
 * arguments and printing the address.
 */
#include "service/SampleService.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    bool isPort = false;
    // The conversion fails for text and for numbers above 65535, so "70000" leads to the usage
    // message.
    const quint16 port = arguments.value(2, "8470").toUShort(&isPort);
    if (arguments.size() > 3 || !isPort || !QFileInfo(arguments.value(1)).isDir()) {
        QTextStream(stderr) << "Usage: quillo-service <folder> [port]\n"
                               "Serves a published bookcase on loopback. Port 0 picks a free one.\n";
        return 2;
    }

    quillo::SampleService service(arguments[1]);
    if (!service.start(port)) {
        QTextStream(stderr) << "Cannot listen on port " << port << ": " << service.errorString() << '\n';
        return 1;
    }
    // Qt::endl flushes, so a program reading this through a pipe gets the address, and with it a
    // port picked for 0, at once.
    QTextStream(stdout) << service.rootUrl() << Qt::endl;
    return QCoreApplication::exec();
}
