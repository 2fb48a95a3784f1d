/*
 * Fills a bookcase entry from XML and links it to the settings, where the book's folder name is
 * the key for both download status and stored date.
 */
#include "records/VoBookInfo.h"

#include "records/FieldReader.h"
#include "settings/Settings.h"

namespace quillo {

void VoBookInfo::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    _dbid = fields.text("dbid");
    _pubDbid = fields.text("pubDbid");
    _pubDate = fields.real("pubDate");
    _name = fields.text("name");
    _description = fields.text("description");
    _width = fields.int32("width");
    _height = fields.int32("height");
    _directory = fields.text("directory");
    _indexXmlPath = fields.text("indexXmlPath");
    _updateListXmlPath = fields.text("updateListXmlPath");
    _coverFile = fields.text("coverFile");

    // Needs _directory to be read already. A null element writes nothing, and a status already
    // stored as a string is kept.
    if (element && !Settings::getInstance().soBookStatus().value(_directory).isString())
        Settings::getInstance().setDownloaded(_directory, false);
}

double VoBookInfo::currentPubDate() const
{
    return Settings::getInstance().storedPubDate(_directory).value_or(-1);
}

} // namespace quillo
