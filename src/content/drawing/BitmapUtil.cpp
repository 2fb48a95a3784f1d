/*
 * Stacks two images: mergeBitmap makes one canvas, and copyRows converts each input to its format
 * before copying bytes. An image of 100x40 over one of 80x10 gives 100x50.
 */
#include "drawing/BitmapUtil.h"

#include <algorithm>

namespace quillo {

namespace {

void copyRows(const QImage& source, QImage& target, int firstRow)
{
    const QImage pixels = source.convertToFormat(target.format());
    // The narrower width counts, so a wider bottom image is cut off at the right.
    const size_t rowBytes = size_t(std::min(pixels.width(), target.width())) * sizeof(QRgb);
    for (int row = 0; row < pixels.height(); ++row)
        std::copy_n(pixels.constScanLine(row), rowBytes, target.scanLine(firstRow + row));
}

} // namespace

QImage BitmapUtil::mergeBitmap(QImage& top, QImage& bottom, bool release)
{
    // Converting between the two forms of alpha would round the colours.
    const bool isStraight = top.format() == QImage::Format_ARGB32;
    QImage merged(top.width(), top.height() + bottom.height(),
                  isStraight ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!merged.isNull()) {
        // A new QImage has uninitialised pixels.
        merged.fill(0);
        copyRows(top, merged, 0);
        copyRows(bottom, merged, top.height());
    }
    if (release)
        top = bottom = QImage();
    return merged;
}

} // namespace quillo
