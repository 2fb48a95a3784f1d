/*
 * Splits a request target into a decoded path and query values.
 */
#include "service/ServiceRequest.h"

#include <QUrl>

namespace quillo {

ServiceRequest::ServiceRequest(const QByteArray& method, const QByteArray& target)
    : method(method)
    , target(target)
{
    const qsizetype mark = target.indexOf('?');
    path = QUrl::fromPercentEncoding(mark < 0 ? target : target.left(mark));
    if (mark < 0)
        return;

    const QList<QByteArray> pairs = target.mid(mark + 1).split('&');
    // Decoding comes after splitting, so "a=1%262" gives "1&2". A pair without a name or "=" is
    // skipped, and the last duplicate wins.
    for (const QByteArray& pair : pairs) {
        const qsizetype equals = pair.indexOf('=');
        if (equals > 0)
            query.insert(QUrl::fromPercentEncoding(pair.left(equals)),
                         QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
}

} // namespace quillo
