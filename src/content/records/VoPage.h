#pragma once

#include "core/XmlElement.h"
#include "records/VoItem.h"

namespace quillo {

/// One spread of a book. Files are named relative to the book's folder; an empty name means none.
class VoPage {
public:
    explicit VoPage(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    /// "0" for a spread that belongs to no topic.
    const QString& topicDBID() const { return _topicDBID; }
    const QString& pageDBID() const { return _pageDBID; }
    quint32 pageNo() const { return _pageNo; }
    const QString& titleL() const { return _titleL; }
    const QString& titleR() const { return _titleR; }
    const QString& titleColorL() const { return _titleColorL; }
    const QString& titleColorR() const { return _titleColorR; }
    const QString& bgImgL() const { return _bgImgL; }
    const QString& bgImgR() const { return _bgImgR; }
    const QString& bgColorL() const { return _bgColorL; }
    const QString& bgColorR() const { return _bgColorR; }
    const QString& thumbnailL() const { return _thumbnailL; }
    const QString& thumbnailR() const { return _thumbnailR; }
    const QString& snapshot() const { return _snapshot; }
    const QString& bgSound() const { return _bgSound; }
    quint32 bgSoundRepeatCount() const { return _bgSoundRepeatCount; }
    bool geoInfoSearchable() const { return _geoInfoSearchable; }
    double longitude() const { return _longitude; }
    double latitude() const { return _latitude; }
    bool snapshotRenewStatus() const { return _snapshotRenewStatus; }

    /// In document order, until the spread sorts them by depth.
    std::vector<std::shared_ptr<VoItem>>& items() { return _items; }
    const std::vector<std::shared_ptr<VoItem>>& items() const { return _items; }
    quint32 numItems() const { return quint32(_items.size()); }

    /// Whether either title holds the keyword, in any case.
    bool isKeywordMatch(const QString& keyword) const;
    /// Whether it is searchable and lies less than `radius` metres from the device.
    bool isGeoMatch(double radius) const;

private:
    QString _topicDBID;
    QString _pageDBID;
    quint32 _pageNo;
    QString _titleL;
    QString _titleR;
    QString _titleColorL;
    QString _titleColorR;
    QString _bgImgL;
    QString _bgImgR;
    QString _bgColorL;
    QString _bgColorR;
    QString _thumbnailL;
    QString _thumbnailR;
    QString _snapshot;
    QString _bgSound;
    quint32 _bgSoundRepeatCount;
    bool _geoInfoSearchable;
    double _longitude;
    double _latitude;
    bool _snapshotRenewStatus;
    std::vector<std::shared_ptr<VoItem>> _items;
};

} // namespace quillo
