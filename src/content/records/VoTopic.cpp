/*
 * Reads a chapter's own data from its XML element; its pages arrive separately through addPage.
 */
#include "records/VoTopic.h"

#include "records/FieldReader.h"

namespace quillo {

void VoTopic::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    _dbid = element.attribute("dbid");
    _subject = element.attribute("subject");
    _rank = toUint32(toReal(element.attribute("rank")));
    _brief = fields.text("brief");
    // Pages added for an earlier element must not stay.
    _dataPages.clear();
}

} // namespace quillo
