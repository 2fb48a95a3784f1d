#pragma once

#include "events/PopPanelEvent.h"

#include <QString>

namespace quillo {

/// What the message panel is to show.
struct Prompt {
    QString message;
    bool ok = true;
    bool no = false;
    bool cancel = false;
    bool mask = true;
    bool loading = false;
    PromptArguments arguments;
    bool clearSnapshot = false;
};

/// Everything that the shell says.
namespace prompts {

// Waits, which stay until the shell takes them away.
Prompt loading();
Prompt connecting();
Prompt clearing();

// Questions.
Prompt confirmClear();
Prompt confirmDownloadAgain();

// Failures.
Prompt alreadyRunning();
Prompt bookCaseUnreadable();
Prompt bookCaseUnpublished();
Prompt networkLost();
Prompt webUnreachable();
Prompt bookNotInBookCase();
Prompt bookNotDownloaded();
Prompt bookIncomplete();
/// With the service's own reason, if it gave one.
Prompt downloadFailed(const QString& reason = {});

} // namespace prompts

} // namespace quillo
