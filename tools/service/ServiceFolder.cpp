/*
 * Maps a request to a file below one folder. answer() settles the method, the probe and plain web
 * paths, and answerProgram() turns query values into a file name within an area. Both end in
 * serve(), which checks where the file really lies before opening it.
 */
#include "service/ServiceFolder.h"

#include <QFileInfo>

namespace quillo {

ServiceFolder::ServiceFolder(QString path)
    : _path(std::move(path))
{
}

ServiceReply ServiceFolder::answer(const ServiceRequest& request) const
{
    if (request.method != "GET" && request.method != "HEAD")
        return ServiceReply::text(405, "Only GET and HEAD are served\n");
    if (request.path == "/dispAppUpdate/Ledrin/update.xml")
        return ServiceReply::text(200, "<update/>\n", "text/xml");
    // Holds just for a program directly below /dispPublish/; a deeper path is looked up in the web
    // area.
    if (request.path == "/dispPublish/" + request.program())
        return answerProgram(request);
    return serve("web", request.path.endsWith(u'/') ? request.path + "index.html" : request.path);
}

ServiceReply ServiceFolder::answerProgram(const ServiceRequest& request) const
{
    const QString program = request.program();
    // Through a const reference, operator[] yields an empty string for a missing key and inserts
    // nothing.
    const QHash<QString, QString>& query = request.query;
    const QString name = query["fileName"];

    if (program == "GetBookCaseFile.aspx")
        return serve("bookcases", query["id"] + '/' + (name == "bookcase" ? "bookCase" : name) + ".xml");
    if (program == "GetBookCasePubDate.aspx")
        return serve("bookcases", query["id"] + "/pubDate.txt");
    if (program == "GetItemFile.aspx")
        return serve("covers", query["folder"] + name);
    if (program == "GetBookFile.aspx")
        return serve("books", query["pubDBID"] + '/' + name + ".xml");
    if (program == "GetBookPubDate.aspx")
        return serve("dates", query["dbid"] + ".txt");
    if (program == "GetBookItemFile.aspx")
        return serve("books", query["folder"] + name);
    return ServiceReply::text(404, "No such program\n");
}

ServiceReply ServiceFolder::serve(const QString& area, const QString& name) const
{
    if (name.contains(QChar::Null))
        return ServiceReply::text(404, "Not found\n");

    // Canonical paths have neither ".." nor links left in them, so a prefix says where the file really is.
    const QString root = QFileInfo(_path).canonicalFilePath();
    const QString file = QFileInfo(root + '/' + area + '/' + name).canonicalFilePath();
    // A missing file has an empty canonical path and fails the prefix test. The closing slash
    // keeps a sibling such as "web2" out of "web".
    if (root.isEmpty() || !file.startsWith(root + '/' + area + '/'))
        return ServiceReply::text(404, "Not found\n");
    return ServiceReply::file(file);
}

} // namespace quillo
