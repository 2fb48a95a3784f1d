#pragma once

#include <QString>

namespace quillo {

/// Whether the file begins as one of the formats that hold all their sound and video themselves: MP3, AAC,
/// MP4, FLV, WAV, AVI, Ogg, FLAC, WebM. GStreamer goes by content, not by name, and would follow a playlist
/// or a stream description to any file or server, so it is given nothing else.
bool isSelfContainedMedia(const QString& path);

} // namespace quillo
