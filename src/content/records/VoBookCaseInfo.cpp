/*
 * Copies the bookcase's description into the record; fields missing from the XML become empty or
 * 0.
 */
#include "records/VoBookCaseInfo.h"

#include "records/FieldReader.h"

namespace quillo {

void VoBookCaseInfo::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    _id = fields.text("id");
    _pubDbid = fields.text("pubDbid");
    _pubDate = fields.real("pubDate");
    _name = fields.text("name");
}

} // namespace quillo
