#include "media/MediaFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quillo {

namespace {

constexpr QByteArrayView boxTypes[] = {"ftyp", "moov", "mdat", "free", "wide"};
constexpr QByteArrayView signatures[] = {"FLV\x01", "RIFF", "OggS", "fLaC", "\x1A\x45\xDF\xA3"};
constexpr qint64 tagHeaderSize = 10;
constexpr qint64 paddingLimit = 64 << 10;

// GStreamer strips ID3 tags and looks afresh at what follows them, so that is what counts.
void skipTags(QFile& file)
{
    for (QByteArray header; (header = file.peek(tagHeaderSize)).size() == tagHeaderSize;) {
        if (!header.startsWith("ID3"))
            return;
        qint64 size = 0;
        for (const char byte : QByteArrayView(header).last(4))
            size = size << 7 | (byte & 0x7F);
        const bool hasFooter = header.at(5) & 0x10;
        if (!file.seek(file.pos() + size + tagHeaderSize * (hasFooter ? 2 : 1)))
            return;
    }
}

bool isAudioFrame(QByteArrayView head)
{
    // Some encoders pad with zeros before the first frame. The last test rules out a UTF-16 byte order mark.
    const auto start = std::ranges::find_if(head, [](char byte) { return byte != 0; });
    return head.end() - start >= 2 && uchar(start[0]) == 0xFF && uchar(start[1]) >= 0xE0 &&
           uchar(start[1]) != 0xFE;
}

bool isBox(QByteArrayView head)
{
    // The size before the type must begin with a zero, or a text such as "v=0\nftyp" would pass.
    return head.size() >= 8 && head[0] == 0 && std::ranges::count(boxTypes, head.sliced(4, 4)) > 0;
}

} // namespace

bool isSelfContainedMedia(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    skipTags(file);
    const QByteArray head = file.read(paddingLimit);
    return isAudioFrame(head) || isBox(head) ||
           std::ranges::any_of(signatures, [&](QByteArrayView bytes) { return head.startsWith(bytes); });
}

} // namespace quillo
