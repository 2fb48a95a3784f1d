/*
 * Copies the named fields of one picture state from XML into a plain struct, which its constructor
 * fills through setContent.
 */
#include "records/VoStateItem.h"

#include "records/FieldReader.h"
#include "utils/NoPosition.h"

namespace quillo {

void VoStateItem::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    parentDBID = fields.text("parentDBID");
    stateDBID = fields.text("stateDBID");
    objID = fields.text("objID");
    stateRank = fields.uint32("stateRank");
    preImage = fields.text("preImage");
    image = fields.text("image");
    // A missing coordinate becomes noPosition, not 0, which is a real longitude.
    longitude = fields.real("longitude", noPosition);
    latitude = fields.real("latitude", noPosition);
}

} // namespace quillo
