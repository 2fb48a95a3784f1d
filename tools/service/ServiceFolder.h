#pragma once

#include "service/ServiceReply.h"
#include "service/ServiceRequest.h"

namespace quillo {

/// The folder that the sample service answers from. It serves nothing that lies outside it, through a link or
/// otherwise.
///
///     bookcases/<id>/bookCase.xml       GetBookCaseFile.aspx?id=<id>&fileName=bookcase
///     bookcases/<id>/updatelist.xml     GetBookCaseFile.aspx?id=<id>&fileName=updatelist
///     bookcases/<id>/pubDate.txt        GetBookCasePubDate.aspx?id=<id>
///     covers/<pubDbid>/<path>           GetItemFile.aspx?folder=<pubDbid>/<folder>&fileName=<name>
///     books/<pubDbid>/index.xml         GetBookFile.aspx?pubDBID=<pubDbid>&fileName=index
///     books/<pubDbid>/updatelist.xml    GetBookFile.aspx?pubDBID=<pubDbid>&fileName=updatelist
///     books/<pubDbid>/<path>            GetBookItemFile.aspx?folder=<pubDbid>/<folder>&fileName=<name>
///     dates/<dbid>.txt                  GetBookPubDate.aspx?dbid=<dbid>
///     web/<path>                        /<path>, with index.html for a path that ends in /
///
/// The programs live below /dispPublish/. The availability probe needs no file.
class ServiceFolder {
public:
    explicit ServiceFolder(QString path);

    const QString& path() const { return _path; }
    ServiceReply answer(const ServiceRequest& request) const;

private:
    ServiceReply answerProgram(const ServiceRequest& request) const;
    ServiceReply serve(const QString& area, const QString& name) const;

    QString _path;
};

} // namespace quillo
