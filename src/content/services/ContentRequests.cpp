/*
 * Builds the service calls and pairs those for files with the place where the reply belongs. The
 * helpers join a program name and its encoded query; the public functions add kind and place, or
 * make a full address for the date requests. A file call stays without the server part, which
 * address puts in front.
 */
#include "services/ContentRequests.h"

#include "records/VoUpdateItem.h"
#include "settings/Settings.h"

namespace quillo::requests {

namespace {

QString call(QLatin1String program, std::initializer_list<std::pair<const char*, QString>> query)
{
    QStringList pairs;
    // The inner parentheses matter: key + '=' alone would move the char pointer. An id of "a b"
    // gives "id=a%20b".
    for (const auto& [key, value] : query)
        pairs.append(QString::fromLatin1(key + ('=' + QUrl::toPercentEncoding(value))));
    return program + u'?' + pairs.join(u'&');
}

QString bookCaseDocument(QLatin1String name)
{
    return call(Settings::getBookCaseFile,
                {{"id", Settings::getInstance().bookCaseID()}, {"fileName", name}});
}

QString bookDocument(const QString& pubDbid, QLatin1String name)
{
    return call(Settings::getBookFileProgram, {{"pubDBID", pubDbid}, {"fileName", name}});
}

// The entry's folder is empty or ends in "/", so publication "12" asks for "12/" or, say,
// "12/img/", with the slashes encoded as %2F.
QString listedFile(QLatin1String program, const QString& pubDbid, const VoUpdateItem& entry)
{
    return call(program, {{"folder", pubDbid + u'/' + entry.folder()}, {"fileName", entry.fileName()}});
}

} // namespace

QUrl address(const QString& call)
{
    return QUrl(Settings::getInstance().wsUrl() + "/dispPublish/" + call);
}

FileRequest bookCaseDescription()
{
    return {bookCaseDocument(Settings::bookCaseIndexXml), "bookcaseIndex", "bookCase.xml"};
}

FileRequest bookCaseList()
{
    return {bookCaseDocument(Settings::bookCaseUpdatelistXml), "bookcaseUpdatelist", "updatelist.xml"};
}

// The publication's ID goes into the call alone; the place is the entry's own, directly under the
// bookcase folder.
FileRequest bookCaseFile(const QString& pubDbid, const VoUpdateItem& entry)
{
    return {listedFile(Settings::getItemFileProgram, pubDbid, entry), "updateItems", entry.place()};
}

QUrl bookCaseDate()
{
    return address(call(Settings::getBookCasePubDateProgram, {{"id", Settings::getInstance().bookCaseID()}}));
}

FileRequest bookDescription(const QString& pubDbid, const QString& directory)
{
    return {bookDocument(pubDbid, Settings::bookIndexXml), "bookIndex", directory + "/index.xml"};
}

FileRequest bookList(const QString& pubDbid, const QString& directory)
{
    return {bookDocument(pubDbid, Settings::bookUpdatelistXml), "bookUpdatelist",
            directory + "/updatelist.xml"};
}

// With directory "b7", folder "img/" and file "a.png", the reply belongs at "b7/img/a.png".
FileRequest bookFile(const QString& pubDbid, const QString& directory, const VoUpdateItem& entry)
{
    return {listedFile(Settings::getBookItemFileProgram, pubDbid, entry), "updateItems",
            directory + u'/' + entry.place()};
}

QUrl bookDate(const QString& dbid)
{
    return address(call(Settings::getBookPubDateProgram, {{"dbid", dbid}}));
}

} // namespace quillo::requests
