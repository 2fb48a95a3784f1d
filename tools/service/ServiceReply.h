#pragma once

#include <QByteArray>
#include <QIODevice>

#include <memory>

namespace quillo {

/// An answer of the sample service, and how much of it is to reach the client.
struct ServiceReply {
    enum class Delivery {
        Whole,
        Cut,     ///< The head and half of the body, then the connection closes.
        Stalled, ///< The head and half of the body; the rest waits.
        Silent,  ///< All of it waits.
        Dropped, ///< The connection closes at once.
    };

    static ServiceReply text(int status, const QByteArray& text,
                             const QByteArray& contentType = "text/plain");
    /// The file, to be read as it is sent, or status 404 when the path names no readable file.
    static ServiceReply file(const QString& path);

    int status = 200;
    QByteArray contentType;
    QByteArray location;
    std::unique_ptr<QIODevice> body;
    Delivery delivery = Delivery::Whole;
};

} // namespace quillo
