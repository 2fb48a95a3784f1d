#include "core/XmlElement.h"

#include <pugixml.hpp>

namespace quillo {

XmlElement::XmlElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node_struct* node)
    : _document(std::move(document))
    , _node(node)
{
}

std::optional<XmlElement> XmlElement::parse(const QByteArray& bytes)
{
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->load_buffer(bytes.constData(), size_t(bytes.size())))
        return std::nullopt;
    return XmlElement(document, document->document_element().internal_object());
}

QString XmlElement::name() const
{
    return QString::fromUtf8(pugi::xml_node(_node).name());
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

XmlElement XmlElement::child(const char* name) const
{
    return {_document, pugi::xml_node(_node).child(name).internal_object()};
}

std::vector<XmlElement> XmlElement::children(const char* name) const
{
    std::vector<XmlElement> elements;
    for (const pugi::xml_node element : pugi::xml_node(_node).children(name))
        elements.push_back({_document, element.internal_object()});
    return elements;
}

} // namespace quillo
