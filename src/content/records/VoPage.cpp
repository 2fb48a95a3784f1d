/*
 * Turns the XML element of one spread into a record, and tells whether that record matches a
 * keyword or the device's position. The constructor runs setContent, so both tests work on filled
 * fields. Loading also writes: a spread without an entry in the snapshot renewal store gets one.
 */
#include "records/VoPage.h"

#include "records/FieldReader.h"
#include "records/RecordText.h"
#include "settings/Settings.h"
#include "utils/GeoInfo.h"

namespace quillo {

namespace {

// Brings "#FF8800", "0xFF8800" and "FF8800" alike to "0xFF8800"; an empty text stays empty instead
// of turning into a bare "0x".
QString normalisedColor(const QString& written)
{
    const QString digits = replaceFirst(replaceFirst(written, u"#", {}), u"0x", {});
    return digits.isEmpty() ? QString() : "0x" + digits;
}

// Gives a spread its entry in the renewal store, and tells whether that asks for a new snapshot.
bool registerForRenewal(const QString& pageDBID)
{
    Store& store = Settings::getInstance().soPageSnapshotRenewStatus();
    // Only a value that is no string is replaced, so a stored "Y" survives.
    if (!store.value(pageDBID).isString())
        store.setValue(pageDBID, "N");
    return store.value(pageDBID) == "Y";
}

} // namespace

void VoPage::setContent(const XmlElement& element)
{
    const FieldReader fields(element);
    _topicDBID = fields.text("topicDBID");
    _pageDBID = fields.text("pageDBID");
    _pageNo = fields.uint32("pageNo");
    _titleL = fields.text("titleL");
    _titleR = fields.text("titleR");
    _titleColorL = normalisedColor(fields.text("titleColorL"));
    _titleColorR = normalisedColor(fields.text("titleColorR"));
    _bgImgL = fields.text("bgImgL");
    _bgImgR = fields.text("bgImgR");
    _bgColorL = normalisedColor(fields.text("bgColorL"));
    _bgColorR = normalisedColor(fields.text("bgColorR"));
    _thumbnailL = fields.text("thumbnailL");
    _thumbnailR = fields.text("thumbnailR");
    _snapshot = fields.text("snapshot");
    _bgSound = fields.text("bgSound");
    _bgSoundRepeatCount = fields.uint32("bgSoundRepeatCount");
    _geoInfoSearchable = fields.flag("geoInfoSearchable");
    _longitude = fields.real("longitude", noPosition);
    _latitude = fields.real("latitude", noPosition);
    // The empty record must not leave an entry in the store. _pageDBID has to be read before this.
    _snapshotRenewStatus = element && registerForRenewal(_pageDBID);
    _items = fields.records<VoItem>("content", "obj");
}

bool VoPage::isKeywordMatch(const QString& keyword) const
{
    return containsKeyword(_titleL, keyword) || containsKeyword(_titleR, keyword);
}

bool VoPage::isGeoMatch(double radius) const
{
    return _geoInfoSearchable && GeoInfo::getInstance().inRadius(radius, _longitude, _latitude);
}

} // namespace quillo
