#pragma once

// Items of an open book, and its files, for tests that need no more of the book than that.

#include "publishing/FixturePictures.h"
#include "records/VoItem.h"
#include "settings/Settings.h"
#include "support/TestSupport.h"

#include <QMap>

namespace quillo::test {

/// The elements of an item's description, by name.
using ItemFields = QMap<QString, QString>;

/// An opaque item of 200 x 100 at (100, 100), unless `fields` says otherwise. Its states show `stateImages`,
/// and have the ids "s0", "s1" and so on.
inline std::shared_ptr<VoItem> makeItem(const ItemFields& fields, const QStringList& stateImages = {})
{
    ItemFields all{{"x", "100"}, {"y", "100"}, {"width", "200"}, {"height", "100"}, {"alpha", "100"}};
    all.insert(fields);

    QString xml = "<obj>";
    for (auto field = all.cbegin(); field != all.cend(); ++field)
        xml += QStringLiteral("<%1>%2</%1>").arg(field.key(), field.value().toHtmlEscaped());
    xml += "<subItems>";
    for (int i = 0; i < stateImages.size(); ++i) {
        xml += QStringLiteral("<subItem><stateDBID>s%1</stateDBID><image>%2</image></subItem>")
                   .arg(QString::number(i), stateImages.at(i));
    }
    return std::make_shared<VoItem>(XmlElement::parse((xml + "</subItems></obj>").toUtf8()).value());
}

inline void writeBookFile(const QString& name, const QByteArray& bytes)
{
    writeFile(Settings::getInstance().bookRootDir() + name, bytes);
}

/// Opens a book whose folder holds the square pictures "red.png", "lime.png" and "blue.png".
inline void openBookOfColors()
{
    Settings::getInstance().setBookDir("colors");
    for (const QString name : {"red", "lime", "blue"})
        writeBookFile(name + ".png", publishing::solidPicture(QColor(name), {40, 40}));
}

} // namespace quillo::test
