/*
 * Turns markup into paragraphs of styled runs in one pass. The constructor takes a comment, a tag,
 * a reference or a single character from the front of _rest until nothing is left. Tags push and
 * pop styles on _openTags, whose last entry is the current style; text goes through append(),
 * which collapses white space and joins neighbours of equal style. endParagraph() moves what has
 * gathered into the result and clears the state that belongs to one paragraph.
 */
#include "text/HtmlParser.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace quillo {

namespace {

// Counted in UTF-16 units; whatever lies beyond is dropped.
constexpr qsizetype longestHtml = 200'000;
// The time to break a paragraph into lines can grow with the square of its length.
constexpr qsizetype longestParagraph = 10'000;
constexpr size_t deepestNesting = 64;
constexpr double largestType = 500;

QRegularExpressionMatch matchAtStart(const QRegularExpression& pattern, QStringView text)
{
    // Checking the encoding of all the rest at every tag would take quadratic time; parse() has mended it.
    return pattern.match(text, 0, QRegularExpression::NormalMatch,
                         QRegularExpression::AnchorAtOffsetMatchOption |
                             QRegularExpression::DontCheckSubjectStringMatchOption);
}

// The first attribute of that name wins, and a missing one reads like an empty one. Matches are
// consumed whole, so the text color=red inside a quoted title is not taken for a colour. The
// alternatives share one group number, so the value is group 2 whether it stands in double quotes,
// single quotes or none.
QString attribute(QStringView attributes, QStringView name)
{
    static const QRegularExpression pattern(
        R"re((?<![\w-])([\w-]++)\s*+=\s*+(?|"([^"]*)"|'([^']*)'|(\S+)))re");
    for (const QRegularExpressionMatch& match : pattern.globalMatch(attributes)) {
        if (match.capturedView(1).compare(name, Qt::CaseInsensitive) == 0)
            return match.captured(2).trimmed();
    }
    return {};
}

Qt::Alignment alignmentOf(const QString& name)
{
    static const QHash<QString, Qt::Alignment> alignments{
        {"center", Qt::AlignHCenter}, {"right", Qt::AlignRight}, {"justify", Qt::AlignJustify}};
    // An unknown or missing alignment means left.
    return alignments.value(name.toLower(), Qt::AlignLeft);
}

QColor colorOf(QString text)
{
    // Names are tried first, then bare hex digits: 0xFF8800 loses its prefix, is no name, and is
    // read as #FF8800. Empty text stays invalid, which leaves the surrounding colour in force.
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        text.remove(0, 2);
    const QColor color = QColor::fromString(text);
    return color.isValid() ? color : QColor::fromString(u'#' + text);
}

TextStyle withFont(TextStyle style, QStringView attributes)
{
    if (const QString face = attribute(attributes, u"face"); !face.isEmpty())
        style.face = face;
    if (const QColor color = colorOf(attribute(attributes, u"color")); color.isValid())
        style.color = color;

    // With a surrounding size of 14, +2 gives 16 and 12px gives 12. A result of zero or less, such
    // as -20 gives, is ignored, and so is a size that is no number.
    const QString size = attribute(attributes, u"size").toLower().remove("px").remove("pt");
    const bool isRelative = size.startsWith(u'+') || size.startsWith(u'-');
    if (const double value = size.toDouble() + (isRelative ? style.size : 0); value > 0)
        style.size = qRound(std::clamp(value, 1.0, largestType));
    return style;
}

QString numberedCharacter(QStringView digits, int base)
{
    // A number too large for 32 bits is read as 0, and so becomes the replacement character as
    // well.
    const char32_t code = digits.toUInt(nullptr, base);
    if (code == 0 || code > QChar::LastValidCodePoint || QChar::isSurrogate(code))
        return QChar(QChar::ReplacementCharacter);
    return QString::fromUcs4(&code, 1);
}

// An ideographic or a no-break space is a character like any other.
bool isWhiteSpace(QChar character)
{
    // Tabs, line ends and the other control characters below the space count too.
    return character <= u' ';
}

} // namespace

StyledText HtmlParser::parse(QStringView html)
{
    // The round trip replaces halves of surrogate pairs.
    const QString wellFormed = QString::fromUtf8(html.left(longestHtml).toUtf8());
    // The parser holds only a view of the string, which must therefore outlive it.
    return HtmlParser(wellFormed)._text;
}

HtmlParser::HtmlParser(QStringView html)
    : _rest(html)
{
    while (!_rest.isEmpty()) {
        // Each turn takes at least one character, so the loop ends. A less-than sign or an
        // ampersand that starts nothing known falls through and is shown as text.
        if (readComment() || readTag() || readReference())
            continue;
        append(_rest.first(1));
        _rest = _rest.sliced(1);
    }
    // Text after the last closing tag still waits in _paragraph.
    endParagraph();
}

bool HtmlParser::readComment()
{
    if (!_rest.startsWith(u"<!") && !_rest.startsWith(u"<?"))
        return false;
    // A real comment may contain a greater-than sign, while a doctype or a processing instruction
    // ends at the first one. Left unclosed, either swallows the rest.
    const QStringView closing = _rest.startsWith(u"<!--") ? QStringView(u"-->") : QStringView(u">");
    const qsizetype end = _rest.indexOf(closing);
    _rest = end < 0 ? QStringView() : _rest.sliced(end + closing.size());
    return true;
}

bool HtmlParser::readTag()
{
    // A tag that is never closed runs to the end, so that no stretch is searched twice.
    static const QRegularExpression pattern(
        R"re(<(/?)([A-Za-z][\w:-]*+)((?:[^>=]++|=\s*+(?:"[^"]*+"?|'[^']*+'?)?)*+)>?)re");
    // A letter must follow the opening sign or its slash, so "1 < 2" stays text. A quoted value
    // after an equals sign may contain a greater-than sign without ending the tag.
    if (!_rest.startsWith(u'<'))
        return false;
    const QRegularExpressionMatch tag = matchAtStart(pattern, _rest);
    if (!tag.hasMatch())
        return false;

    const QString name = tag.captured(2).toLower();
    const bool closes = tag.capturedLength(1) > 0;
    // A closing br breaks the line just as an opening one does.
    if (name == u"br") {
        breakLine();
    } else {
        if (!closes)
            openTag(name, tag.capturedView(3));
        // A tag that ends in a slash is opened and closed at once, so a self-closed p leaves an
        // empty line.
        if (closes || tag.capturedView(3).endsWith(u'/'))
            closeTag(name);
    }
    _rest = _rest.sliced(tag.capturedLength());
    return true;
}

bool HtmlParser::readReference()
{
    static const QRegularExpression pattern(
        R"(&(?:#(\d{1,10})|#[xX]([[:xdigit:]]{1,8})|([[:alnum:]]{2,10}));)");
    // The semicolon is required, so AT&T stays as typed. The resulting character goes straight to
    // append() and is never read as markup: an escaped less-than sign cannot open a tag.
    if (!_rest.startsWith(u'&'))
        return false;
    const QRegularExpressionMatch reference = matchAtStart(pattern, _rest);
    if (!reference.hasMatch())
        return false;

    if (reference.hasCaptured(1))
        append(numberedCharacter(reference.capturedView(1), 10));
    else if (reference.hasCaptured(2))
        append(numberedCharacter(reference.capturedView(2), 16));
    else
        append(namedCharacter(reference.captured(3)));
    _rest = _rest.sliced(reference.capturedLength());
    return true;
}

// The reference itself, for a name that stands for nothing.
QString HtmlParser::namedCharacter(const QString& name)
{
    // Filled on first use, so a name that recurs in the text goes through Qt's HTML reader only
    // once.
    QString& character = _namedCharacters[name];
    if (!character.isEmpty())
        return character;

    // Qt knows the names. Their case matters only where it tells two of them apart.
    const QString reference = u'&' + name + u';';
    // The raw text keeps a no-break space, which toPlainText() would turn into an ordinary one
    // that append() then collapses.
    character = QTextDocumentFragment::fromHtml(reference).toRawText();
    if (character.size() != 1)
        character = QTextDocumentFragment::fromHtml(reference.toLower()).toRawText();
    if (character.size() != 1)
        character = reference;
    return character;
}

void HtmlParser::openTag(const QString& name, QStringView attributes)
{
    if (name == u"p" || name == u"li") {
        // A p that opens a list item is that item.
        if (!_paragraph.runs.empty())
            endParagraph();
        // The mark survives a p directly inside the li, but the alignment is taken from the inner
        // tag. Neither tag goes onto _openTags, so a b around several paragraphs makes them all
        // bold.
        _paragraph.isListItem |= name == u"li";
        _paragraph.alignment = alignmentOf(attribute(attributes, u"align"));
        _blankLine = style();
        return;
    }

    TextStyle inner = style();
    if (name == u"font")
        inner = withFont(inner, attributes);
    else if (name == u"b")
        inner.bold = true;
    else if (name == u"i")
        inner.italic = true;
    else if (name == u"u")
        inner.underline = true;
    else
        return;

    // The stack starts with one nameless entry for the default style, so this admits 64 real tags.
    // The text inside deeper ones is kept, in the style of the last tag admitted.
    if (_openTags.size() <= deepestNesting)
        _openTags.push_back({name, inner});
    // An empty paragraph takes its height from the last style opened in it: a p around an empty
    // font of size 20 leaves a line of that size.
    if (_blankLine)
        _blankLine = inner;
}

void HtmlParser::closeTag(const QString& name)
{
    if (name == u"p" || name == u"li")
        return endParagraph();
    // Closes the innermost tag of that name with all that was opened inside it: closing b also
    // ends an i within. A closing tag without a partner is ignored. The nameless first entry never
    // matches, so style() can rely on there being one.
    const auto tag = std::ranges::find(_openTags.rbegin(), _openTags.rend(), name, &OpenTag::name);
    if (tag != _openTags.rend())
        _openTags.erase(std::prev(tag.base()), _openTags.end());
}

void HtmlParser::append(QStringView text)
{
    std::vector<TextRun>& runs = _paragraph.runs;
    // Only the first character is tested, so a call must bring a single character or one whole
    // reference.
    if (isWhiteSpace(text.front())) {
        // The first space of a stretch decides its style and the others are dropped, as are those
        // at the start of a paragraph or after a line break.
        if (!_pendingSpace && !runs.empty() && !runs.back().text.endsWith(QChar::LineSeparator))
            _pendingSpace = style();
        return;
    }

    const auto extend = [&runs](QStringView more, const TextStyle& style) {
        if (runs.empty() || runs.back().style != style)
            runs.push_back({{}, style});
        runs.back().text += more;
    };
    if (const auto space = std::exchange(_pendingSpace, {}))
        extend(u" ", *space);
    extend(text, style());

    _paragraphLength += text.size();
    // The halves of a surrogate pair arrive in separate calls, and the paragraph must not end
    // between them.
    if (_paragraphLength >= longestParagraph && !text.back().isHighSurrogate())
        endParagraph();
}

void HtmlParser::breakLine()
{
    // A space before the break would be invisible, so it is dropped. The separator itself counts
    // as text, which keeps a paragraph of nothing but a br.
    _pendingSpace.reset();
    append(QString(QChar::LineSeparator));
}

void HtmlParser::endParagraph()
{
    // An empty p or li becomes a single space, so that it has a line's height; an underline would
    // make that space visible. Outside a p or li _blankLine is unset, and nothing is added.
    if (_paragraph.runs.empty() && _blankLine) {
        _blankLine->underline = false;
        _paragraph.runs.push_back({" ", *_blankLine});
    }
    if (!_paragraph.runs.empty())
        _text.push_back(std::move(_paragraph));
    _paragraph = {};
    _paragraphLength = 0;
    // A space still pending here ends the paragraph, and so is never shown.
    _pendingSpace.reset();
    _blankLine.reset();
}

} // namespace quillo
