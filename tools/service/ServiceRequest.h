#pragma once

#include <QHash>
#include <QString>

namespace quillo {

/// One request as the sample service received it.
struct ServiceRequest {
    ServiceRequest() = default;
    ServiceRequest(const QByteArray& method, const QByteArray& target);

    /// The last step of the path, such as "GetBookFile.aspx".
    QString program() const { return path.section(u'/', -1); }

    QByteArray method;
    QByteArray target; ///< Path and query exactly as sent, still percent-encoded.
    QString path;
    QHash<QString, QString> query;
};

} // namespace quillo
