/*
 * Each fault wraps a function that alters a finished reply in place when applyTo() runs. Some
 * change just the delivery, which the sender acts on later; the others put a new reply in place of
 * the old one, whose status and body are then lost.
 */
#include "service/ServiceFault.h"

namespace quillo {

ServiceFault::ServiceFault(std::function<void(ServiceReply&)> spoil)
    : _spoil(std::move(spoil))
{
}

ServiceFault::ServiceFault(ServiceReply::Delivery delivery)
    : _spoil([delivery](ServiceReply& reply) { reply.delivery = delivery; })
{
}

ServiceFault ServiceFault::status(int status)
{
    return ServiceFault([status](ServiceReply& reply) { reply = ServiceReply::text(status, "Failed\n"); });
}

ServiceFault ServiceFault::cutBody()
{
    return ServiceFault(ServiceReply::Delivery::Cut);
}

ServiceFault ServiceFault::stall()
{
    return ServiceFault(ServiceReply::Delivery::Stalled);
}

ServiceFault ServiceFault::silence()
{
    return ServiceFault(ServiceReply::Delivery::Silent);
}

ServiceFault ServiceFault::dropConnection()
{
    return ServiceFault(ServiceReply::Delivery::Dropped);
}

ServiceFault ServiceFault::body(const QByteArray& body, const QByteArray& contentType)
{
    return ServiceFault([=](ServiceReply& reply) { reply = ServiceReply::text(200, body, contentType); });
}

ServiceFault ServiceFault::redirect(const QString& location)
{
    return ServiceFault([location](ServiceReply& reply) {
        // The assignment replaces the location too, so it has to come before the next line.
        reply = ServiceReply::text(302, {});
        reply.location = location.toUtf8();
    });
}

ServiceFault ServiceFault::newerDate()
{
    return ServiceFault([](ServiceReply& reply) {
        // The old body is read before the assignment destroys it. "41\n" becomes "42"; text that
        // is no number counts as 0 and gives "1".
        reply = ServiceReply::text(200, QByteArray::number(reply.body->readAll().trimmed().toLongLong() + 1));
    });
}

} // namespace quillo
