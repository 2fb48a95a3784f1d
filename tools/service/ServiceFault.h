#pragma once

#include "service/ServiceReply.h"

#include <QString>

#include <functional>

namespace quillo {

/// A way for the sample service to spoil the answer that it would have given.
class ServiceFault {
public:
    /// An error page with this status.
    static ServiceFault status(int status = 500);
    /// Announces the whole body, sends half of it and hangs up.
    static ServiceFault cutBody();
    /// Sends half of the body, and the rest on SampleService::resume().
    static ServiceFault stall();
    /// Sends nothing until SampleService::resume().
    static ServiceFault silence();
    /// Hangs up without a word. Qt's client then repeats the request by itself, a few times.
    static ServiceFault dropConnection();
    /// Status 200 with something else: a captive portal's page, a malformed document, a date of one's
    /// choosing.
    static ServiceFault body(const QByteArray& body, const QByteArray& contentType = "text/html");
    /// Status 302 to an absolute address or a path.
    static ServiceFault redirect(const QString& location);
    /// For a date request: a date one above the published one.
    static ServiceFault newerDate();

    void applyTo(ServiceReply& reply) const { _spoil(reply); }

private:
    explicit ServiceFault(std::function<void(ServiceReply&)> spoil);
    explicit ServiceFault(ServiceReply::Delivery delivery);

    std::function<void(ServiceReply&)> _spoil;
};

} // namespace quillo
