#pragma once

#include "core/XmlElement.h"
#include "records/ObjectType.h"
#include "records/VoStateItem.h"

namespace quillo {

/// A media item on a spread. Lengths are in book units from the top left corner of the spread; files are
/// named relative to the book's folder. Numbers come straight from the document, so they may be NaN.
class VoItem {
public:
    explicit VoItem(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    const QString& itemDBID() const { return _itemDBID; }
    const QString& objID() const { return _objID; }
    /// One of ObjectType, for a kind that the reader knows.
    QString objType() const;
    double x() const { return _x; }
    double y() const { return _y; }
    double w() const { return _w; }
    double h() const { return _h; }
    /// The depth: items are stacked in ascending order.
    int d() const { return _d; }
    /// Whether it may be put into a collection box.
    bool dragable() const { return _dragable; }
    const QString& preImage() const { return _preImage; }
    const QString& fileName() const { return _fileName; }
    const QString& subject() const { return _subject; }
    const QString& description() const { return _description; }
    const QString& descriptionHtml() const { return _descriptionHtml; }
    const QString& bgColor() const { return _bgColor; }
    double lineHeight() const { return _lineHeight; }
    const QString& targetBookDBID() const { return _targetBookDBID; }
    const QString& targetPageDBID() const { return _targetPageDBID; }
    const QString& targetPagePart() const { return _targetPagePart; }
    double borderWidth() const { return _borderWidth; }
    const QString& borderColor() const { return _borderColor; }
    /// In percent.
    double alpha() const { return _alpha; }
    const QString& url() const { return _url; }
    const QString& urlTarget() const { return _urlTarget; }
    const QString& multObjItemDBID() const { return _multObjItemDBID; }
    const QString& multObjSubItemDBID() const { return _multObjSubItemDBID; }
    const QString& autoPlay() const { return _autoPlay; }
    /// In seconds.
    double timeInterval() const { return _timeInterval; }
    const QString& doubleClickEnable() const { return _doubleClickEnable; }
    const QString& playerStyleID() const { return _playerStyleID; }
    const QString& userIcon() const { return _userIcon; }
    bool geoInfoSearchable() const { return _geoInfoSearchable; }
    double longitude() const { return _longitude; }
    double latitude() const { return _latitude; }
    const std::vector<std::shared_ptr<VoStateItem>>& subItems() const { return _subItems; }
    /// The folder of the book that a collected item comes from; empty for an item of the open book.
    const QString& bookRootDir() const { return _bookRootDir; }

    // For rebuilding an item from a collected one.
    void setBookRootDir(const QString& bookRootDir) { _bookRootDir = bookRootDir; }
    void setObjID(const QString& objID) { _objID = objID; }
    void setObjType(const QString& objType) { _objType = objType; }
    void setPreImage(const QString& preImage) { _preImage = preImage; }
    void setFileName(const QString& fileName) { _fileName = fileName; }
    void setSubject(const QString& subject) { _subject = subject; }
    void setDescription(const QString& description) { _description = description; }
    void setDescriptionHtml(const QString& descriptionHtml) { _descriptionHtml = descriptionHtml; }
    void setAlpha(double alpha) { _alpha = alpha; }
    void setW(double w) { _w = w; }
    void setH(double h) { _h = h; }

    /// Whether the subject or the description holds the keyword, in any case.
    bool isKeywordMatch(const QString& keyword) const;
    /// Whether it is searchable and lies less than `radius` metres from the device.
    bool isGeoMatch(double radius) const;

private:
    QString _itemDBID;
    QString _objID;
    QString _objType;
    double _x;
    double _y;
    double _w;
    double _h;
    int _d;
    bool _dragable;
    QString _preImage;
    QString _fileName;
    QString _subject;
    QString _description;
    QString _descriptionHtml;
    QString _bgColor;
    double _lineHeight;
    QString _targetBookDBID;
    QString _targetPageDBID;
    QString _targetPagePart;
    double _borderWidth;
    QString _borderColor;
    double _alpha;
    QString _url;
    QString _urlTarget;
    QString _multObjItemDBID;
    QString _multObjSubItemDBID;
    QString _autoPlay;
    double _timeInterval;
    QString _doubleClickEnable;
    QString _playerStyleID;
    QString _userIcon;
    bool _geoInfoSearchable;
    double _longitude;
    double _latitude;
    std::vector<std::shared_ptr<VoStateItem>> _subItems;
    QString _bookRootDir;
};

} // namespace quillo
