#pragma once

#include "publishing/Publication.h"

#include <QProcess>

namespace quillo::bench {

/// The sample service in a process of its own, so that neither its time nor its memory is measured. Making
/// one publishes the bookcase, points the edition at the service and waits until it counts as reachable.
class ServiceProcess {
public:
    explicit ServiceProcess(const publishing::Bookcase& bookcase);
    ~ServiceProcess();

    /// Fetches the book's files the way the reader does, and returns its folder, ending in "/".
    QString download(const publishing::Book& book) const;

private:
    QProcess _process;
};

} // namespace quillo::bench
