#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace quillo {

struct TextStyle {
    QString face;  ///< Empty for the reader's own type.
    int size = 16; ///< The height of the type, in the units of the node that shows it.
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    QString text; ///< Never empty. QChar::LineSeparator breaks the line.
    TextStyle style;
};

struct TextParagraph {
    std::vector<TextRun> runs; ///< At least one.
    Qt::Alignment alignment = Qt::AlignLeft;
    bool isListItem = false;
};

/// Characters and their looks, and nothing else: such a text cannot refer to any file or address.
using StyledText = std::vector<TextParagraph>;

} // namespace quillo
