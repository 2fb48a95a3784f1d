#pragma once

#include "records/RecordText.h"

namespace quillo {

/// The kinds of media item.
struct ObjectType {
    static constexpr QLatin1String NONE{"none"};
    static constexpr QLatin1String IMAGE{"image"};
    static constexpr QLatin1String TEXT{"text"};
    static constexpr QLatin1String SOUND{"sound"};
    static constexpr QLatin1String VIDEO{"video"};
    static constexpr QLatin1String SWF{"swf"};
    static constexpr QLatin1String STATES{"states"};

    /// The kind that a document means: it may name a video or a sound by its file format.
    static QString kindOf(const QString& written)
    {
        return replaceFirst(replaceFirst(written, u"flv", VIDEO), u"mp3", SOUND);
    }
};

} // namespace quillo
