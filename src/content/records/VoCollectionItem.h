/*
 * Holds the data of one collected media item, detached from the book it came from. Setters go
 * through update(), which signals changed() only when the value differs; the box that lists the
 * item passes that signal on. The box index links an item to its box when boxes are filled from a
 * common list.
 */
#pragma once

#include "records/CollectionRecord.h"
#include "records/ObjectType.h"

#include <QJsonObject>

#include <memory>

namespace quillo {

class VoItem;

/// A media item that the user has collected. It names its files relative to bookRootDir(), so it can be shown
/// while another book is open.
class VoCollectionItem : public CollectionRecord {
    Q_OBJECT
    Q_PROPERTY(QString catIndex READ catIndex WRITE setCatIndex NOTIFY changed)
    Q_PROPERTY(QString bookRootDir READ bookRootDir WRITE setBookRootDir NOTIFY changed)
    Q_PROPERTY(QString objID READ objID WRITE setObjID NOTIFY changed)
    Q_PROPERTY(QString objType READ objType WRITE setObjType NOTIFY changed)
    Q_PROPERTY(QString preImage READ preImage WRITE setPreImage NOTIFY changed)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY changed)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY changed)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY changed)
    Q_PROPERTY(QString descriptionHtml READ descriptionHtml WRITE setDescriptionHtml NOTIFY changed)
    Q_PROPERTY(QString doubleClickEnable READ doubleClickEnable WRITE setDoubleClickEnable NOTIFY changed)
    Q_PROPERTY(double w READ w WRITE setW NOTIFY changed)
    Q_PROPERTY(double h READ h WRITE setH NOTIFY changed)

public:
    // Gives an item with index "-1", empty texts and no size, to be filled through the setters.
    VoCollectionItem() = default;
    /// From a stored record. A field that is missing or of the wrong type takes its default.
    VoCollectionItem(const QString& index, const QJsonObject& record);
    // Takes the texts and size of a book's item, with a NaN width or height turned into 0.
    VoCollectionItem(const QString& index, const VoItem& item);

    // A separate item with the same index and stored fields; connections to this one are not
    // carried over.
    std::shared_ptr<VoCollectionItem> clone() const;
    /// The form in which it is stored.
    QJsonObject toRecord() const;

    /// The position of its box when the collections were loaded, or "-1".
    QString catIndex() const { return _catIndex; }
    QString bookRootDir() const { return _bookRootDir; }
    QString objID() const { return _objID; }
    // Resolved on each read, while the field keeps the text as it was given: "mp3" reads as
    // "sound".
    QString objType() const { return ObjectType::kindOf(_objType); }
    QString preImage() const { return _preImage; }
    QString fileName() const { return _fileName; }
    QString subject() const { return _subject; }
    QString description() const { return _description; }
    QString descriptionHtml() const { return _descriptionHtml; }
    QString doubleClickEnable() const { return _doubleClickEnable; }
    double w() const { return _w; }
    double h() const { return _h; }

    // Changes the index alone. The item stays in the list that holds it;
    // VoCollectionCat::setItems() compares the index when it picks items.
    void setCatIndex(const QString& catIndex) { update(_catIndex, catIndex); }
    void setBookRootDir(const QString& bookRootDir) { update(_bookRootDir, bookRootDir); }
    void setObjID(const QString& objID) { update(_objID, objID); }
    // Compares with the raw text, so setting "flv" over "video" signals a change although
    // objType() reads the same.
    void setObjType(const QString& objType) { update(_objType, objType); }
    void setPreImage(const QString& preImage) { update(_preImage, preImage); }
    void setFileName(const QString& fileName) { update(_fileName, fileName); }
    void setSubject(const QString& subject) { update(_subject, subject); }
    void setDescription(const QString& description) { update(_description, description); }
    void setDescriptionHtml(const QString& descriptionHtml) { update(_descriptionHtml, descriptionHtml); }
    void setDoubleClickEnable(const QString& doubleClickEnable)
    {
        update(_doubleClickEnable, doubleClickEnable);
    }
    // NaN differs even from itself, so passing it would signal a change on every call.
    void setW(double w) { update(_w, w); }
    void setH(double h) { update(_h, h); }

private:
    // Matches the index that a box without a stored one takes.
    QString _catIndex = unsavedIndex();
    QString _bookRootDir;
    QString _objID;
    QString _objType;
    QString _preImage;
    QString _fileName;
    QString _subject;
    QString _description;
    QString _descriptionHtml;
    QString _doubleClickEnable;
    // Zero is also what a stored record without a size gives.
    double _w = 0;
    double _h = 0;
};

} // namespace quillo
