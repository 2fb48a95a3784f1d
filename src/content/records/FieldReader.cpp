/*
 * Reads record fields out of XML and converts them to numbers. FieldReader::text() looks up the
 * children by name, and the number and flag getters build on it: real() passes the text to
 * toReal(), and the integer getters send that result through toUint32().
 */
#include "records/FieldReader.h"

#include <QRegularExpression>

#include <cmath>

namespace quillo {

namespace {

QString trimmedOfXmlSpace(const QString& text)
{
    // Only what XML itself counts as white space goes: a leading ideographic space indents Chinese text.
    const auto isXmlSpace = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isXmlSpace(text[begin]))
        ++begin;
    while (end > begin && isXmlSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

double toReal(const QString& text)
{
    // Both patterns must span the whole text, so "12px" gives NaN rather than 12. The possessive
    // quantifiers keep a long run of digits from being tried again.
    static const QRegularExpression decimal(R"(\A[+-]?(\d++\.?\d*+|\.\d++)([eE][+-]?\d++)?\z)");
    static const QRegularExpression hexadecimal(R"(\A[+-]?0[xX][[:xdigit:]]++\z)");

    const QString literal = text.trimmed();
    if (literal.isEmpty())
        return 0;
    if (decimal.match(literal).hasMatch())
        return literal.toDouble();
    // Without a decimal point, strtod does not depend on the locale.
    if (hexadecimal.match(literal).hasMatch())
        return std::strtod(literal.toLatin1().constData(), nullptr);
    return qQNaN();
}

quint32 toUint32(double value)
{
    // fmod keeps the sign and leaves a magnitude below 2^32, which fits qint64. So -1 becomes
    // 4294967295, which int32() turns back into -1.
    return std::isfinite(value) ? quint32(qint64(std::fmod(value, 0x1p32))) : 0;
}

FieldReader::FieldReader(XmlElement element)
    : _element(std::move(element))
{
}

QString FieldReader::text(const char* name, const QString& fallback) const
{
    const std::vector<XmlElement> found = _element.children(name);
    QString value;
    if (found.size() == 1 && !found.front().hasChildElements()) {
        value = trimmedOfXmlSpace(found.front().text());
    } else {
        // No child at all also ends here and joins to an empty text, which selects the fallback.
        QStringList lines;
        for (const XmlElement& element : found)
            lines.append(element.markup());
        value = lines.join(u'\n');
    }
    return value.isEmpty() ? fallback : value;
}

double FieldReader::real(const char* name, double fallback) const
{
    // Asked without a fallback, so that an empty field takes the numeric default instead of
    // toReal()'s 0.
    const QString value = text(name);
    return value.isEmpty() ? fallback : toReal(value);
}

} // namespace quillo
