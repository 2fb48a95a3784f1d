#include "PrivateFolder.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quillo {

QString privateFolder(const QString& bookCaseID)
{
    // Capitals are not plain, as some file systems would take "A" and "a" for one folder. No plain name
    // begins with "_", so none meets a digest.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern("[a-z0-9][a-z0-9_-]{0,63}"));
    const QByteArray digest = QCryptographicHash::hash(bookCaseID.toUtf8(), QCryptographicHash::Sha256);
    const QString name =
        plain.match(bookCaseID).hasMatch() ? bookCaseID : u'_' + QString::fromLatin1(digest.toHex().left(32));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + name;
}

} // namespace quillo
