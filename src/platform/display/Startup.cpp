#include "display/Startup.h"

#include "core/Capabilities.h"
#include "web/WebFrame.h"

#include <QGuiApplication>
#include <QScreen>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillo {

void prepareProcess()
{
    // Qt's other back end, FFmpeg, crashes on a machine without an audio device.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
#ifdef __GLIBC__
    // Left alone, glibc learns to keep freed pictures in each decoding thread's own heap, beyond any budget.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#endif
    WebFrame::prepareEngine();
}

void measureScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    Capabilities& capabilities = Capabilities::current();
    capabilities.screenResolutionX = screen->size().width();
    capabilities.screenResolutionY = screen->size().height();
    capabilities.screenDPI = qRound(screen->physicalDotsPerInch());
}

} // namespace quillo
