/*
 * Builds replies whose body is an open device, so that text from memory and files from disk are
 * sent the same way.
 */
#include "service/ServiceReply.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>

namespace quillo {

namespace {

QByteArray contentTypeOf(const QFileInfo& file)
{
    static const QHash<QString, QByteArray> types{
        {"css", "text/css"},  {"html", "text/html"}, {"jpg", "image/jpeg"}, {"js", "text/javascript"},
        {"png", "image/png"}, {"txt", "text/plain"}, {"xml", "text/xml"},   {"svg", "image/svg+xml"},
    };
    // The suffix is what follows the last dot, so "a.b.JPG" is image/jpeg.
    return types.value(file.suffix().toLower(), "application/octet-stream");
}

} // namespace

ServiceReply ServiceReply::text(int status, const QByteArray& text, const QByteArray& contentType)
{
    auto body = std::make_unique<QBuffer>();
    // QBuffer ignores setData() once it is open, so the order matters.
    body->setData(text);
    body->open(QIODevice::ReadOnly);
    return {.status = status, .contentType = contentType, .body = std::move(body)};
}

ServiceReply ServiceReply::file(const QString& path)
{
    const QFileInfo info(path);
    auto body = std::make_unique<QFile>(path);
    // A directory or an unreadable file gives the 404 as well; otherwise the status stays at its
    // default of 200.
    if (!info.isFile() || !body->open(QIODevice::ReadOnly))
        return text(404, "Not found\n");
    return {.contentType = contentTypeOf(info), .body = std::move(body)};
}

} // namespace quillo
