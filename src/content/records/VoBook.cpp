/*
 * Fills a book's record from its XML description and ties it to a folder, storing the edition's
 * date in the settings.
 */
#include "records/VoBook.h"

#include "records/FieldReader.h"
#include "settings/Settings.h"

namespace quillo {

void VoBook::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    _bookDBID = fields.text("dbid");
    _pubDbid = fields.text("pubDbid");
    _pubDate = fields.real("pubDate");
    _bookName = fields.text("bookName");
    _bookDescription = fields.text("bookDescription");
    _bookWidth = fields.int32("bookWidth");
    _bookHeight = fields.int32("bookHeight");
    _defaultBg = fields.text("defaultBg");
    _indexPageDBID = fields.text("indexPageDBID");
    _indexPagePart = fields.text("indexPagePart");
    _coverFile = fields.text("coverFile");
    _backCoverFile = fields.text("backCoverFile");
    // The folder is not part of the description, so setBookDirectory() has to be called again
    // after each refill.
    _bookDirectory.clear();
}

void VoBook::setBookDirectory(const QString& directory)
{
    _bookDirectory = directory;
    // Stores the date read by the last setContent(), so fill the record first.
    Settings::getInstance().storePubDate(directory, _pubDate);
}

} // namespace quillo
