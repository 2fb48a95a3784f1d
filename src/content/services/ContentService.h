#pragma once

#include "core/Events.h"
#include "core/HttpRequest.h"
#include "services/ContentRequests.h"

namespace quillo {

/// The steps that the services share. A service serves one run and ends it with one result event, which may
/// come before the call that started the run has returned. Its listeners may delete it, and a deleted service
/// takes no further step.
class ContentService : public QObject {
protected:
    using Step = std::function<void()>;

    using QObject::QObject;

    static bool isNetworkAvailable();
    void reportNoNetwork();

    /// Saves the file and goes on with one of the two steps.
    void fetch(const FileRequest& request, Step onComplete, Step onFailure);
    /// Goes on with the date that the service gives, NaN if that is no number, or with nothing if it fails.
    void askDate(const QUrl& address, std::function<void(std::optional<double>)> next);
    /// Goes on with the bytes of a file of the bookcase folder, or with nothing if it cannot be read.
    void read(const QString& place, std::function<void(std::optional<QByteArray>)> next);

private:
    HttpRequest _dateRequest;
};

} // namespace quillo
