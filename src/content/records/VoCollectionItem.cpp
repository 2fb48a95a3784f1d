/*
 * Builds collected items from stored JSON or from a book's item, and writes them back to JSON.
 * Cloning goes through the same stored form, so a new field must be added to both toRecord() and
 * the JSON constructor, or copies will lose it.
 */
#include "records/VoCollectionItem.h"

#include "records/VoItem.h"

#include <cmath>

namespace quillo {

// The box comes from the index argument; the record's own "catIndex" is not read here.
VoCollectionItem::VoCollectionItem(const QString& index, const QJsonObject& record)
    : _catIndex(index)
    , _bookRootDir(record["bookRootDir"].toString())
    , _objID(record["objID"].toString())
    , _objType(record["objType"].toString())
    , _preImage(record["preImage"].toString())
    , _fileName(record["fileName"].toString())
    , _subject(record["subject"].toString())
    , _description(record["description"].toString())
    , _descriptionHtml(record["descriptionHtml"].toString())
    , _doubleClickEnable(record["doubleClickEnable"].toString())
    , _w(record["w"].toDouble())
    , _h(record["h"].toDouble())
{
}

VoCollectionItem::VoCollectionItem(const QString& index, const VoItem& item)
    : _catIndex(index)
    , _bookRootDir(item.bookRootDir())
    , _objID(item.objID())
    , _objType(item.objType())
    , _preImage(item.preImage())
    , _fileName(item.fileName())
    , _subject(item.subject())
    , _description(item.description())
    , _descriptionHtml(item.descriptionHtml())
    , _doubleClickEnable(item.doubleClickEnable())
    , _w(std::isnan(item.w()) ? 0 : item.w())
    , _h(std::isnan(item.h()) ? 0 : item.h())
{
}

std::shared_ptr<VoCollectionItem> VoCollectionItem::clone() const
{
    return std::make_shared<VoCollectionItem>(_catIndex, toRecord());
}

QJsonObject VoCollectionItem::toRecord() const
{
    return {
        {"catIndex", _catIndex},
        {"bookRootDir", _bookRootDir},
        {"objID", _objID},
        {"objType", objType()},
        {"preImage", _preImage},
        {"fileName", _fileName},
        {"subject", _subject},
        {"description", _description},
        {"descriptionHtml", _descriptionHtml},
        {"doubleClickEnable", _doubleClickEnable},
        {"w", _w},
        {"h", _h},
    };
}

} // namespace quillo
