#pragma once

#include "prompts/MessagePanel.h"
#include "prompts/Prompt.h"

#include <optional>

namespace quillo {

/// Puts the shell's prompts into its one message panel.
///
/// It sends PopPanelEvent::OK only once the panel has closed, so a prompt that the answer leads to stays up.
class Prompter : public QObject {
public:
    explicit Prompter(const QQuickItem& shell);
    ~Prompter() override;

    /// Opens the panel, or changes it in place if it is open. A wait that may be replaced before it is over
    /// names an `owner`, for closeMsgPanelOf().
    void openMsgPanel(const Prompt& prompt, const QObject* owner = nullptr);
    /// Closes whatever prompt is open.
    void closeMsgPanel();
    /// Closes the prompt only if it is still the one that `owner` opened.
    void closeMsgPanelOf(const QObject* owner);

    bool isMsgPanelShow() const { return _isMsgPanelShow; }
    MessagePanel& msgPanel() { return _msgPanel; }

private:
    void onClosedByButton();

    const QQuickItem& _shell;
    MessagePanel _msgPanel;
    bool _isMsgPanelShow = false;
    const QObject* _owner = nullptr;
    std::optional<PromptArguments> _confirmed;
};

} // namespace quillo
