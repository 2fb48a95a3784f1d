#pragma once

#include <QUrl>

namespace quillo {

class VoUpdateItem;

/// A request for a file, and where its reply belongs.
struct FileRequest {
    QString call;  ///< The program, "?" and the encoded query.
    QString kind;  ///< The label that comes back with its completion.
    QString place; ///< Relative to the bookcase folder.
};

/// Every request that the reader makes of the content service.
namespace requests {

/// The address of a call.
QUrl address(const QString& call);

FileRequest bookCaseDescription();
FileRequest bookCaseList();
FileRequest bookCaseFile(const QString& pubDbid, const VoUpdateItem& entry);
QUrl bookCaseDate();

FileRequest bookDescription(const QString& pubDbid, const QString& directory);
FileRequest bookList(const QString& pubDbid, const QString& directory);
FileRequest bookFile(const QString& pubDbid, const QString& directory, const VoUpdateItem& entry);
QUrl bookDate(const QString& dbid);

} // namespace requests

} // namespace quillo
