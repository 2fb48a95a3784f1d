/*
 * Fills a media item from its XML element and answers the keyword and distance searches for it.
 * setContent() assigns every field, which matters because the numeric members have no initial
 * values of their own. The setters can then overwrite some of them for a collected item.
 */
#include "records/VoItem.h"

#include "records/FieldReader.h"
#include "records/RecordText.h"
#include "utils/GeoInfo.h"

namespace quillo {

void VoItem::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    _itemDBID = fields.text("itemDBID");
    _objID = fields.text("objID");
    _objType = fields.text("objType");
    _x = fields.real("x");
    _y = fields.real("y");
    _w = fields.real("width");
    _h = fields.real("height");
    _d = fields.int32("d");
    _dragable = fields.flag("dragable");
    _preImage = fields.text("preImage");
    _fileName = fields.text("fileName");
    _subject = fields.text("subject");
    _description = fields.text("description");
    _descriptionHtml = fields.text("descriptionHtml");
    _bgColor = fields.text("bgColor");
    // The second argument applies only to an absent or empty field; text that is no number still
    // gives NaN.
    _lineHeight = fields.real("lineHeight", 3);
    _targetBookDBID = fields.text("targetBookDBID", QStringLiteral("0"));
    _targetPageDBID = fields.text("targetPageDBID");
    _targetPagePart = fields.text("targetPagePart");
    _borderWidth = fields.real("borderWidth");
    _borderColor = fields.text("borderColor");
    _alpha = fields.real("alpha");
    // The address counts only if "link" has content too; otherwise the item has no url.
    _url = fields.text("link").isEmpty() ? QString() : fields.text("url");
    _urlTarget = fields.text("urlTarget");
    _multObjItemDBID = fields.text("multObjItemDBID");
    _multObjSubItemDBID = fields.text("multObjSubItemDBID");
    _autoPlay = fields.text("autoPlay");
    _timeInterval = fields.real("timeInterval");
    _doubleClickEnable = fields.text("doubleClickEnable");
    _playerStyleID = fields.text("playerStyleID");
    _userIcon = fields.text("userIcon");
    _geoInfoSearchable = fields.flag("geoInfoSearchable");
    // An absent coordinate needs its own marker, as 0 is a real longitude and latitude.
    _longitude = fields.real("longitude", noPosition);
    _latitude = fields.real("latitude", noPosition);
    _subItems = fields.records<VoStateItem>("subItems", "subItem");
    // Not in the XML, so a refilled item counts as one of the open book.
    _bookRootDir.clear();
}

QString VoItem::objType() const
{
    // The raw text stays in the field; "flv" is turned into "video" on each read.
    return ObjectType::kindOf(_objType);
}

bool VoItem::isKeywordMatch(const QString& keyword) const
{
    return containsKeyword(_subject, keyword) || containsKeyword(_description, keyword);
}

bool VoItem::isGeoMatch(double radius) const
{
    // An item that is not searchable is ruled out before its position is looked at.
    return _geoInfoSearchable && GeoInfo::getInstance().inRadius(radius, _longitude, _latitude);
}

} // namespace quillo
