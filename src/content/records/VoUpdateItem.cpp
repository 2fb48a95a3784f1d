/*
 * Turns the "item" children of an update list into records that tell where each listed file
 * belongs.
 */
#include "records/VoUpdateItem.h"

#include "records/FieldReader.h"

namespace quillo {

void VoUpdateItem::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    _dbid = fields.text("dbid");
    _folder = fields.text("folder");
    _fileName = fields.text("fileName");
    _updateDate = fields.text("updateDate");
}

std::vector<VoUpdateItem> VoUpdateItem::listOf(const XmlElement& root)
{
    const std::vector<XmlElement> elements = root.children("item");
    // The range constructor makes one record per element through the explicit constructor; no
    // items give an empty list.
    return std::vector<VoUpdateItem>(elements.begin(), elements.end());
}

} // namespace quillo
