/*
 * Copies a category's fields from XML, keeping the book list as the raw text that holdsBook()
 * splits.
 */
#include "records/VoBookCategoryInfo.h"

#include "records/FieldReader.h"

namespace quillo {

void VoBookCategoryInfo::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    _dbid = fields.text("dbid");
    _id = fields.text("id");
    _name = fields.text("name");
    _bookList = fields.text("bookList");
}

} // namespace quillo
