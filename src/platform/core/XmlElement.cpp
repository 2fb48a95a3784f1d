/*
 * Parses bytes into a pugixml tree and hands out elements as pairs of a shared document and a raw
 * node pointer. The pointer is valid only while its document lives, so the elements made here hold
 * a share of it. parse() is the way in, children() leads down from there, and the other methods
 * read from the element they are called on. hasSameTreeAs() walks two trees with a stack of its
 * own instead of recursion.
 */
#include "core/XmlElement.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace quillo {

namespace {

bool isElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

// Sorted by name, so that two maps compare equal whatever the order in the markup. The views point
// into the document and must not outlive it.
std::map<std::string_view, std::string_view> attributesOf(pugi::xml_node node)
{
    std::map<std::string_view, std::string_view> attributes;
    // Of two attributes with one name the first is kept, and attribute() finds the first as well.
    for (const pugi::xml_attribute attribute : node.attributes())
        attributes.emplace(attribute.name(), attribute.value());
    return attributes;
}

// Leaves the children aside.
bool isSameNode(pugi::xml_node one, pugi::xml_node other)
{
    return std::string_view(one.name()) == other.name() && attributesOf(one) == attributesOf(other) &&
           QByteArrayView(one.value()).trimmed() == QByteArrayView(other.value()).trimmed();
}

} // namespace

XmlElement::XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document))
    , _node(node)
{
}

std::optional<XmlElement> XmlElement::parse(const QByteArray& bytes)
{
    auto document = std::make_shared<pugi::xml_document>();
    // Without a byte-order mark of UTF-16 or UTF-32, a document is UTF-8 whatever its declaration says: one
    // that claims Latin-1 would otherwise turn every Chinese character into several wrong ones.
    const bool isWide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                        bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4));
    // load_buffer() copies the bytes, so the tree does not depend on the caller's array.
    if (!document->load_buffer(bytes.constData(), size_t(bytes.size()),
                               pugi::parse_default | pugi::parse_fragment,
                               isWide ? pugi::encoding_auto : pugi::encoding_utf8))
        return std::nullopt;
    // Only as a fragment does pugixml keep what stands beside the root, which a document must not have.
    const pugi::xml_node root = document->first_child();
    // Empty input also parses as a fragment; its first child is then null and fails the element
    // test.
    if (!isElement(root) || root.next_sibling())
        return std::nullopt;
    return XmlElement(document, root.internal_object());
}

QString XmlElement::text() const
{
    QString text;
    for (const pugi::xml_node part : pugi::xml_node(_node).children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += QString::fromUtf8(part.value());
    }
    return text;
}

QString XmlElement::attribute(const char* name) const
{
    return QString::fromUtf8(pugi::xml_node(_node).attribute(name).value());
}

std::vector<XmlElement> XmlElement::children(const char* name) const
{
    std::vector<XmlElement> elements;
    for (const pugi::xml_node element : pugi::xml_node(_node).children(name))
        elements.push_back({_document, element.internal_object()});
    return elements;
}

bool XmlElement::hasChildElements() const
{
    return bool(pugi::xml_node(_node).find_child(isElement));
}

QString XmlElement::markup() const
{
    std::ostringstream out;
    pugi::xml_node(_node).print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

bool XmlElement::hasSameTreeAs(const XmlElement& other) const
{
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> waiting;
    waiting.emplace_back(_node, other._node);
    while (!waiting.empty()) {
        const auto [ours, theirs] = waiting.back();
        waiting.pop_back();
        if (!isSameNode(ours, theirs))
            return false;

        // Children are paired in order. With b and c on our side and only b on theirs, c finds no
        // counterpart; the other way round, c is left over after the loop.
        pugi::xml_node counterpart = theirs.first_child();
        for (const pugi::xml_node child : ours.children()) {
            if (!counterpart)
                return false;
            waiting.emplace_back(child, std::exchange(counterpart, counterpart.next_sibling()));
        }
        if (counterpart)
            return false;
    }
    return true;
}

} // namespace quillo
