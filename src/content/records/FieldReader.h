#pragma once

#include "core/XmlElement.h"

namespace quillo {

/// The number that a text spells, in decimal or after "0x", white space around it aside. The empty text is 0
/// and anything else NaN.
double toReal(const QString& text);
/// Cuts the fraction off and wraps into 32 bits. NaN and the infinities are 0.
quint32 toUint32(double value);

/// Reads the fields of a record from the children of its element, by the rule that all of the content
/// service's documents share: a value is trimmed, an absent or empty one gives the default, and none fails.
class FieldReader {
public:
    explicit FieldReader(XmlElement element);

    /// A field that holds elements, or that occurs more than once, reads as its markup.
    QString text(const char* name, const QString& fallback = {}) const;
    double real(const char* name, double fallback = 0) const;
    int int32(const char* name) const { return int(uint32(name)); }
    quint32 uint32(const char* name) const { return toUint32(real(name)); }
    bool flag(const char* name) const { return text(name) == u'Y'; }

    /// One record for every `name` in every `group`, in document order.
    template <typename Record>
    std::vector<std::shared_ptr<Record>> records(const char* group, const char* name) const
    {
        std::vector<std::shared_ptr<Record>> records;
        for (const XmlElement& parent : _element.children(group)) {
            for (const XmlElement& element : parent.children(name))
                records.push_back(std::make_shared<Record>(element));
        }
        return records;
    }

private:
    XmlElement _element;
};

} // namespace quillo
