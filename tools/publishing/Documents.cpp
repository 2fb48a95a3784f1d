/*
 * Turns the plain structs of a bookcase or a book into XML: the bookcase's listing, a book's index
 * and a list of files. Each public function hands document() a callback that writes the children
 * of the root element. Records go through startRecord(), which drops empty fields and applies the
 * overrides, so a caller can replace, add or remove elements without a change here. Lists number
 * their entries from 1, and these numbers stand in for the ids that a struct leaves empty.
 */
#include "publishing/Documents.h"

#include <QXmlStreamWriter>

namespace quillo::publishing {

namespace {

using Fields = QList<std::pair<QString, QString>>;

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

QString flag(bool value)
{
    return value ? "Y" : "N";
}

QString orElse(const QString& text, const QString& fallback)
{
    return text.isEmpty() ? fallback : text;
}

// Without a position the list is empty, so a caller can append the result unconditionally and the
// searchable flag is absent too.
Fields positionFields(const std::optional<Position>& position)
{
    if (!position)
        return {};
    return {{"geoInfoSearchable", "Y"},
            {"longitude", number(position->longitude)},
            {"latitude", number(position->latitude)}};
}

// The writer refers to `bytes`, which is complete once writeEndDocument() has closed the root and
// whatever else is still open.
QByteArray document(const QString& root, const std::function<void(QXmlStreamWriter&)>& writeChildren)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(root);
    writeChildren(xml);
    xml.writeEndDocument();
    return bytes;
}

/// Leaves the element open for children of another shape.
void startRecord(QXmlStreamWriter& xml, const QString& name, const Fields& fields, const Overrides& overrides)
{
    xml.writeStartElement(name);
    // An empty value leaves its element out, whereas a zero is written, since number() makes it
    // "0". A field that has an override is skipped here even if the override is null, which is how
    // a null text removes an element.
    for (const auto& [field, value] : fields) {
        if (!value.isEmpty() && !overrides.contains(field))
            xml.writeTextElement(field, value);
    }
    // Overrides come after the remaining fields, sorted by name because they sit in a QMap. With
    // {{"alpha", "abc"}} the usual alpha is skipped above and "abc" is written here. An empty text
    // that is not null gives an empty element.
    for (auto entry = overrides.begin(); entry != overrides.end(); ++entry) {
        if (!entry->isNull())
            xml.writeTextElement(entry.key(), *entry);
    }
}

void writeRecord(QXmlStreamWriter& xml, const QString& name, const Fields& fields,
                 const Overrides& overrides = {})
{
    startRecord(xml, name, fields, overrides);
    xml.writeEndElement();
}

/// Calls write(entry, its number from 1) for each entry, inside one element.
template <typename Entry, typename Write>
void writeList(QXmlStreamWriter& xml, const QString& name, const QList<Entry>& entries, Write write)
{
    xml.writeStartElement(name);
    for (int index = 0; index < entries.size(); ++index)
        write(entries[index], index + 1);
    xml.writeEndElement();
}

// The caller settles the id, because the fallback depends on the spread. The rank serves as depth
// unless the item has its own: the third item gets d = 3. A missing html falls back to the escaped
// description, which the XML writer escapes once more, so that a reader who parses the XML gets
// back valid HTML: "a<b" arrives as "a&lt;b".
void writeItem(QXmlStreamWriter& xml, const Item& item, const QString& id, int rank)
{
    Fields fields{{"itemDBID", id},
                  {"objID", id},
                  {"objType", item.kind},
                  {"x", number(item.box.x())},
                  {"y", number(item.box.y())},
                  {"width", number(item.box.width())},
                  {"height", number(item.box.height())},
                  {"d", number(item.depth.value_or(rank))},
                  {"fileName", item.file},
                  {"preImage", item.preview},
                  {"subject", item.subject},
                  {"description", item.description},
                  {"descriptionHtml", orElse(item.html, item.description.toHtmlEscaped())},
                  {"alpha", number(item.alpha)},
                  {"bgColor", item.background},
                  {"borderColor", item.borderColor},
                  {"borderWidth", number(item.borderWidth)},
                  {"dragable", flag(item.collectable)},
                  {"doubleClickEnable", flag(item.doubleClickable)},
                  {"autoPlay", flag(item.autoPlay)},
                  {"timeInterval", number(item.interval)}};
    if (!item.link.isEmpty())
        fields += Fields{{"link", "Y"}, {"url", item.link}};
    // The target spread and book are written as given, without checking that they exist, so a jump
    // to nowhere can be published too.
    if (item.jump) {
        fields += Fields{{"targetBookDBID", item.jump->book},
                         {"targetPageDBID", item.jump->spread},
                         {"targetPagePart", "L"}};
    }
    if (item.switches)
        fields +=
            Fields{{"multObjItemDBID", item.switches->item}, {"multObjSubItemDBID", item.switches->state}};

    // The record stays open, so that the states can follow as children after the plain fields and
    // overrides.
    startRecord(xml, "obj", fields + positionFields(item.position), item.overrides);
    if (!item.states.isEmpty()) {
        // Each state repeats the id of its item as parentDBID. The rank is written even when the
        // state has an id of its own, as the id replaces only stateDBID.
        writeList(xml, "subItems", item.states, [&](const State& state, int stateRank) {
            writeRecord(xml, "subItem",
                        {{"parentDBID", id},
                         {"stateDBID", orElse(state.id, number(stateRank))},
                         {"stateRank", number(stateRank)},
                         {"image", state.image}});
        });
    }
    xml.writeEndElement();
}

void writeSpread(QXmlStreamWriter& xml, const Spread& spread, int rank)
{
    // Settled once, because the ids of the items are built from it as well. An override of
    // pageDBID changes the element but not those item ids.
    const QString id = orElse(spread.id, number(rank));
    const Fields fields{{"topicDBID", spread.topic},
                        {"pageDBID", id},
                        {"pageNo", number(rank)},
                        {"titleL", spread.titleLeft},
                        {"titleR", spread.titleRight},
                        {"bgImgL", spread.left},
                        {"bgImgR", spread.right},
                        {"thumbnailL", spread.thumbnailLeft},
                        {"thumbnailR", spread.thumbnailRight},
                        {"snapshot", spread.preview},
                        {"bgSound", spread.sound},
                        {"bgSoundRepeatCount", number(spread.soundRepeats)}};
    startRecord(xml, "page", fields + positionFields(spread.position), spread.overrides);
    writeList(xml, "content", spread.items, [&](const Item& item, int itemRank) {
        // The item's number is padded to two digits: item 7 of spread "12" becomes "1207". Padding
        // does not shorten, so item 100 of spread "3" becomes "3100".
        writeItem(xml, item, orElse(item.id, id + number(itemRank).rightJustified(2, u'0')), itemRank);
    });
    xml.writeEndElement();
}

// Topics carry attributes instead of child elements, so they bypass startRecord(): an empty
// subject or brief is written as such, and there are no overrides.
void writeTopic(QXmlStreamWriter& xml, const Topic& topic, int rank)
{
    xml.writeStartElement("topic");
    xml.writeAttribute("dbid", orElse(topic.id, number(rank)));
    xml.writeAttribute("subject", topic.subject);
    xml.writeAttribute("rank", number(rank));
    xml.writeTextElement("brief", topic.brief);
    xml.writeEndElement();
}

// The paths are built from directory(), which already looks into the listing overrides. Overriding
// "directory" with "old" therefore moves indexXmlPath to "old/index.xml" as well, while an
// override of a path itself touches that path alone.
void writeListing(QXmlStreamWriter& xml, const Book& book)
{
    writeRecord(xml, "book",
                {{"dbid", book.id},
                 {"pubDbid", book.pubDbid()},
                 {"pubDate", number(book.date)},
                 {"name", book.name},
                 {"description", book.description},
                 {"width", number(book.size.width())},
                 {"height", number(book.size.height())},
                 {"directory", book.directory()},
                 {"indexXmlPath", book.directory() + "/index.xml"},
                 {"updateListXmlPath", book.directory() + "/updatelist.xml"},
                 {"coverFile", book.shelfCoverFile()}},
                book.listing);
}

// Without categories of its own, a bookcase gets a single one that lists the ids of its books in
// their order, so the document has a category even when there are no books.
QList<Category> categoriesOf(const Bookcase& bookcase)
{
    if (!bookcase.categories.isEmpty())
        return bookcase.categories;
    Category all{.name = "全部"};
    for (const Book& book : bookcase.books)
        all.books += book.id;
    return {all};
}

} // namespace

QByteArray bookcaseXml(const Bookcase& bookcase)
{
    return document("bookCase", [&](QXmlStreamWriter& xml) {
        writeRecord(xml, "bookCaseInfo",
                    {{"id", bookcase.id},
                     {"pubDbid", bookcase.pubDbid()},
                     {"pubDate", number(bookcase.date)},
                     {"name", bookcase.name}},
                    bookcase.overrides);
        // The rank serves as both ids of the category. Its books are joined by commas, as in
        // "1,2", and an empty category has no bookList element.
        writeList(xml, "categories", categoriesOf(bookcase), [&](const Category& category, int rank) {
            writeRecord(xml, "category",
                        {{"dbid", number(rank)},
                         {"id", number(rank)},
                         {"name", category.name},
                         {"bookList", category.books.join(u',')}});
        });
        writeList(xml, "books", bookcase.books, [&](const Book& book, int) { writeListing(xml, book); });
    });
}

QByteArray indexXml(const Book& book)
{
    return document("index", [&](QXmlStreamWriter& xml) {
        // Written ahead of the book, and left out altogether when there is no message. The rest of
        // the index is written either way.
        if (!book.message.isEmpty())
            xml.writeTextElement("message", book.message);
        writeRecord(xml, "book",
                    {{"dbid", book.id},
                     {"pubDbid", book.pubDbid()},
                     {"pubDate", number(book.date)},
                     {"bookName", book.name},
                     {"bookDescription", book.description},
                     {"bookWidth", number(book.size.width())},
                     {"bookHeight", number(book.size.height())},
                     {"defaultBg", book.defaultBackground},
                     {"indexPageDBID", book.indexSpread},
                     {"coverFile", book.cover},
                     {"backCoverFile", book.backCover}},
                    book.overrides);
        // std::bind_front copies its arguments and a QXmlStreamWriter cannot be copied, hence
        // std::ref. The entry and its number are filled in by writeList().
        writeList(xml, "topics", book.topics, std::bind_front(writeTopic, std::ref(xml)));
        writeList(xml, "pages", book.spreads, std::bind_front(writeSpread, std::ref(xml)));
    });
}

QByteArray updateListXml(const QStringList& files, qint64 date)
{
    return document("updateList", [&](QXmlStreamWriter& xml) {
        for (int index = 0; index < files.size(); ++index) {
            // For "images/a.png" the name starts at 7, which gives the folder "images/" with its
            // slash and the name "a.png". Without a slash lastIndexOf() returns -1, so the name
            // starts at 0 and the empty folder is left out.
            const qsizetype nameStart = files[index].lastIndexOf(u'/') + 1;
            writeRecord(xml, "item",
                        {{"dbid", number(index + 1)},
                         {"folder", files[index].left(nameStart)},
                         {"fileName", files[index].mid(nameStart)},
                         {"updateDate", number(date)}});
        }
    });
}

} // namespace quillo::publishing
