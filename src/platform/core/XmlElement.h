#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

namespace quillo {

/// An element of a parsed document, which it keeps alive. A null element has no text, attributes or children,
/// so a path through a document needs no checks on the way.
class XmlElement {
public:
    XmlElement() = default;

    /// The root element of a well-formed document: UTF-8, unless a byte-order mark says otherwise. No DTD is
    /// read and no entity is fetched or expanded, and nothing recurses over the document, however deep it is.
    static std::optional<XmlElement> parse(const QByteArray& bytes);

    explicit operator bool() const { return _node != nullptr; }

    /// The element's own character data, CDATA sections included, untrimmed.
    QString text() const;
    QString attribute(const char* name) const;
    std::vector<XmlElement> children(const char* name) const;
    bool hasChildElements() const;

    /// The element with its tags and all that is in it.
    QString markup() const;
    /// Whether both have the same names, attributes (in any order), trimmed texts and children throughout.
    bool hasSameTreeAs(const XmlElement& other) const;

private:
    XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node);

    std::shared_ptr<const pugi::xml_document> _document;
    pugi::xml_node_struct* _node = nullptr;
};

} // namespace quillo
