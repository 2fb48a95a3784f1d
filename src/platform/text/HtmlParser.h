#pragma once

#include "text/StyledText.h"

#include <QHash>

#include <optional>

namespace quillo {

/// Reads p (align), br, li, b, i, u, font (face, color, size) and character references, in either letter
/// case. Any other tag leaves only its text. Whatever the markup, it never fails, and its work is bounded:
/// length, nesting and type size are cut to what a page can sensibly hold.
class HtmlParser {
public:
    static StyledText parse(QStringView html);

private:
    struct OpenTag {
        QString name;
        TextStyle style;
    };

    explicit HtmlParser(QStringView html);

    // Each takes something from the start of `_rest`, if that is what stands there.
    bool readComment();
    bool readTag();
    bool readReference();

    void openTag(const QString& name, QStringView attributes);
    void closeTag(const QString& name);
    const TextStyle& style() const { return _openTags.back().style; }
    QString namedCharacter(const QString& name);

    void append(QStringView text);
    void breakLine();
    void endParagraph();

    QStringView _rest;
    StyledText _text;
    TextParagraph _paragraph;
    qsizetype _paragraphLength = 0;
    std::vector<OpenTag> _openTags{1};
    /// The style of the white space just read, which counts only if more text follows on its line.
    std::optional<TextStyle> _pendingSpace;
    /// Set inside a p or li, which takes a line of this style even if it stays empty.
    std::optional<TextStyle> _blankLine;
    QHash<QString, QString> _namedCharacters;
};

} // namespace quillo
