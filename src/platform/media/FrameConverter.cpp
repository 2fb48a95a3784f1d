/*
 * Converts a video frame to an RGB image with FFmpeg's scaler, shrinking it to fit the bounds but
 * not enlarging it to fill them. convert() maps the frame, gathers its planes and scales them into
 * an image with room to spare after each row. The scaler's context is kept between calls. A null
 * image is returned for an unlisted format, a frame that cannot be mapped, or a lack of memory or
 * context.
 */
#include "media/FrameConverter.h"

#include <QScopeGuard>
#include <QVideoFrame>

#include <array>

extern "C" {
#include <libswscale/swscale.h>
}

namespace quillo {

namespace {

using Format = QVideoFrameFormat;

// Formats with alpha map to those that ignore the fourth byte, so the picture comes out opaque.
// YV12 passes as YUV420P because convert() swaps its colour planes.
AVPixelFormat scalerFormat(Format::PixelFormat format)
{
    static const QHash<int, AVPixelFormat> formats{
        {Format::Format_YUV420P, AV_PIX_FMT_YUV420P}, {Format::Format_YV12, AV_PIX_FMT_YUV420P},
        {Format::Format_YUV422P, AV_PIX_FMT_YUV422P}, {Format::Format_UYVY, AV_PIX_FMT_UYVY422},
        {Format::Format_YUYV, AV_PIX_FMT_YUYV422},    {Format::Format_NV12, AV_PIX_FMT_NV12},
        {Format::Format_NV21, AV_PIX_FMT_NV21},       {Format::Format_P010, AV_PIX_FMT_P010},
        {Format::Format_Y8, AV_PIX_FMT_GRAY8},        {Format::Format_Y16, AV_PIX_FMT_GRAY16},
        {Format::Format_ARGB8888, AV_PIX_FMT_0RGB},   {Format::Format_XRGB8888, AV_PIX_FMT_0RGB},
        {Format::Format_BGRA8888, AV_PIX_FMT_BGR0},   {Format::Format_BGRX8888, AV_PIX_FMT_BGR0},
        {Format::Format_ABGR8888, AV_PIX_FMT_0BGR},   {Format::Format_XBGR8888, AV_PIX_FMT_0BGR},
        {Format::Format_RGBA8888, AV_PIX_FMT_RGB0},   {Format::Format_RGBX8888, AV_PIX_FMT_RGB0},
    };
    return formats.value(format, AV_PIX_FMT_NONE);
}

void setColorSpace(SwsContext* context, const Format& format)
{
    const int* matrix =
        sws_getCoefficients(format.colorSpace() == Format::ColorSpace_BT709 ? SWS_CS_ITU709 : SWS_CS_ITU601);
    // The scaler takes contrast and saturation in 16.16 fixed point, where 1 << 16 is 1.0.
    constexpr int unchanged = 1 << 16;
    sws_setColorspaceDetails(context, matrix, format.colorRange() == Format::ColorRange_Full, matrix, true, 0,
                             unchanged, unchanged);
}

// The scaler writes whole vectors, so it may run over the end of a row, the last one included.
QImage paddedImage(const QSize& size)
{
    constexpr int vectorPixels = 16;
    // Leaves 17 to 32 spare pixels: a width of 100 gives (6 + 2) * 16 = 128.
    auto store = std::make_unique<QImage>((size.width() / vectorPixels + 2) * vectorPixels, size.height(),
                                          QImage::Format_RGB32);
    if (store->isNull())
        return {};
    // The image returned borrows these pixels at its true width; its cleanup function deletes them
    // with the last copy.
    QImage* pixels = store.release();
    return {pixels->bits(),
            size.width(),
            size.height(),
            pixels->bytesPerLine(),
            pixels->format(),
            [](void* image) { delete static_cast<QImage*>(image); },
            pixels};
}

} // namespace

void FrameConverter::Free::operator()(SwsContext* context) const
{
    sws_freeContext(context);
}

QImage FrameConverter::convert(QVideoFrame frame, const QSize& bounds)
{
    const AVPixelFormat format = scalerFormat(frame.pixelFormat());
    if (format == AV_PIX_FMT_NONE || !frame.map(QVideoFrame::ReadOnly))
        return {};
    const auto unmap = qScopeGuard([&frame] { frame.unmap(); });

    std::array<const uchar*, 4> planes{};
    std::array<int, 4> strides{};
    for (int plane = 0; plane < frame.planeCount(); ++plane) {
        planes.at(plane) = std::as_const(frame).bits(plane);
        strides.at(plane) = frame.bytesPerLine(plane);
    }
    if (frame.pixelFormat() == Format::Format_YV12)
        std::swap(planes[1], planes[2]);

    // 1920x1080 within 800x800 becomes 800x450, while 320x240 stays as it is. Empty bounds still
    // give 2x2.
    const QSize size =
        frame.size().scaled(frame.size().boundedTo(bounds), Qt::KeepAspectRatio).expandedTo({2, 2});
    QImage image = paddedImage(size);
    // The call returns the old context or frees it and makes another, so ownership is given up
    // first.
    _context.reset(sws_getCachedContext(_context.release(), frame.width(), frame.height(), format,
                                        size.width(), size.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                        nullptr, nullptr));
    if (!_context || image.isNull())
        return {};
    // Set for each frame, since a context is reused by size and format, whatever colours it was
    // last set to.
    setColorSpace(_context.get(), frame.surfaceFormat());

    const std::array<uchar*, 4> target{image.bits()};
    const std::array<int, 4> targetStrides{int(image.bytesPerLine())};
    sws_scale(_context.get(), planes.data(), strides.data(), 0, frame.height(), target.data(),
              targetStrides.data());
    return image;
}

} // namespace quillo
