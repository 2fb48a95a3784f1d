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
    // Touching fresh memory can cost several times what decoding a picture into it does, so the blocks of
    // bitmaps and textures stay in the heap to be used again. There is one heap, or each decoding thread
    // would keep blocks of its own, beyond any budget.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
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
