/*
 * Breaks each paragraph into lines with a QTextLayout, and measures or draws them. Measuring and
 * drawing both run through set(), without and with a painter, so the height and the drawn lines
 * come from the same layout. Each call starts again at the first paragraph, since a line's place
 * depends on all the lines above it.
 */
#include "text/Typesetter.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextLayout>

namespace quillo {

namespace {

// Keeps slanted and overhanging letters inside the box.
constexpr qreal gutter = 2;
// Qt counts lengths of text in 26 bits.
constexpr qreal tallestText = 1e6;

// In units of the type's height.
constexpr qreal listIndent = 1.4;
constexpr qreal bulletRadius = 0.14;
constexpr qreal bulletRise = 0.38;

// A face that is not installed is left out, since Qt would search all fonts anew for each such name.
QStringList familiesFor(const QString& face)
{
    // The lookbehind keeps "sans-serif" from counting as a serif name.
    static const QRegularExpression serifNames("明|宋|楷|ming|song|sung|kai|times|georgia|(?<!sans-)serif",
                                               QRegularExpression::CaseInsensitiveOption);
    // Read once, at the first call; fonts installed later are not noticed.
    static const QStringList installed = QFontDatabase::families();

    const QString fallback = face.contains(serifNames) ? "Noto Serif CJK TC" : "Noto Sans CJK TC";
    if (installed.contains(face, Qt::CaseInsensitive))
        return {face, fallback};
    return {fallback};
}

QFont fontOf(const TextStyle& style)
{
    QFont font(familiesFor(style.face));
    // Pixels rather than points, so that the screen's DPI has no say in the size.
    font.setPixelSize(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// Joins the runs into one string and gives each its range in it: runs "ab" and "cde" become the
// ranges 0 to 2 and 2 to 5.
void fill(QTextLayout& layout, const TextParagraph& paragraph)
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : paragraph.runs) {
        QTextCharFormat format;
        format.setFont(fontOf(run.style));
        format.setFontUnderline(run.style.underline);
        format.setForeground(run.style.color);
        formats.append({int(text.size()), int(run.text.size()), format});
        text += run.text;
    }

    QTextOption option(paragraph.alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFont(fontOf(paragraph.runs.front().style));
    layout.setText(text);
    layout.setFormats(formats);
    // Keeps the shaped glyphs after endLayout(), so that drawing need not shape them again.
    layout.setCacheEnabled(true);
}

// The dot sits in the middle of the indent. For type of size 20 its centre is 14 left of the
// line's start and 7.6 above the baseline, and its radius is 2.8.
void drawBullet(QPainter& painter, const QTextLine& line, const TextStyle& style)
{
    const QPointF centre(line.x() - style.size * listIndent / 2,
                         line.y() + line.ascent() - style.size * bulletRise);
    QPainterPath dot;
    dot.addEllipse(centre, style.size * bulletRadius, style.size * bulletRadius);
    painter.fillPath(dot, style.color);
}

} // namespace

qreal Typesetter::height() const
{
    return set(nullptr, 0, tallestText);
}

void Typesetter::paint(QPainter& painter, qreal top, qreal bottom) const
{
    set(&painter, top, std::min(bottom, tallestText));
}

// Returns how far down the lines have come.
qreal Typesetter::set(QPainter* painter, qreal top, qreal bottom) const
{
    qreal y = gutter;
    for (auto paragraph = _text.begin(); paragraph != _text.end() && y < bottom; ++paragraph) {
        const TextStyle& style = paragraph->runs.front().style;
        const qreal left = gutter + (paragraph->isListItem ? style.size * listIndent : 0);

        QTextLayout layout;
        fill(layout, *paragraph);
        layout.beginLayout();
        // The height counts only once the width has been set, so y moves on after the body. A line
        // that starts above `bottom` is set whole.
        for (QTextLine line; y < bottom && (line = layout.createLine()).isValid(); y += line.height()) {
            // A box narrower than its margins would give a negative width.
            line.setLineWidth(std::max(_width - left - gutter, 0.0));
            line.setPosition({left, y});
        }
        layout.endLayout();

        for (int i = 0; painter && i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // Lines above the stretch had to be laid out to find y, but need no drawing.
            if (line.rect().bottom() < top)
                continue;
            if (i == 0 && paragraph->isListItem)
                drawBullet(*painter, line, style);
            line.draw(painter, {});
        }
    }
    return y + gutter;
}

} // namespace quillo
