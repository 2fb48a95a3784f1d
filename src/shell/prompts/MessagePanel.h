#pragma once

#include "controls/LayoutHost.h"
#include "events/PopPanelEvent.h"
#include "services/IDownloadPanel.h"

namespace quillo {

/// The one modal prompt: a backdrop over the window, and a card with a text, a turning indicator and a row of
/// buttons. It shows what it is told and reports which button was pressed.
///
/// Every button but cancel-download sends its PopPanelEvent and then closes the panel, whatever a listener
/// has put into it meanwhile. Cancel-download only sends DownloadFileEvent::DOWNLOAD_CANCEL.
class MessagePanel : public quillo::LayoutHost, public IDownloadPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shownMessage READ shownMessage NOTIFY messageChanged)
    Q_PROPERTY(bool showBg READ showBg NOTIFY showBgChanged)
    Q_PROPERTY(bool showLoading READ showLoading NOTIFY showLoadingChanged)
    Q_PROPERTY(qreal deviceFactor READ deviceFactor CONSTANT)

public:
    explicit MessagePanel(QQuickItem* parent = nullptr);

    const QString& message() const { return _message; }
    void setMessage(const QString& message) override;
    /// The message with the line breaks that a label understands.
    QString shownMessage() const;

    // True puts the button at the end of the row, even if it is in the row already.
    void setShowButtonOK(bool show) { showButton("btnOK", show); }
    void setShowButtonClearSnapshot(bool show) { showButton("btnClearSnapshot", show); }
    void setShowButtonNO(bool show) { showButton("btnNO", show); }
    void setShowButtonCancel(bool show) { showButton("btnCancel", show); }
    void setShowButtonCancelDownload(bool show) override { showButton("btnCancelDownload", show); }

    /// Whether the backdrop dims the window. It keeps the pointer out either way.
    bool showBg() const { return _showBg; }
    void setShowBg(bool show);
    bool showLoading() const { return _showLoading; }
    void setShowLoading(bool show);
    /// What the OK button sends back.
    void setArgObject(PromptArguments argObject) { _argObject = argObject; }

    /// Shows the panel above everything, as large as `parent`.
    void openPanel(const QQuickItem* parent, bool modal = true, PromptArguments argObject = {});
    /// Also resets the indicator, the cancel-download button and the argument.
    void closePanel(bool sendClose = true);

    using LayoutHost::setSize;
    void setSize(qreal width, qreal height) { setSize({width, height}); }

    static qreal deviceFactor();

signals:
    void messageChanged();
    void showBgChanged();
    void showLoadingChanged();

private:
    void showButton(const char* id, bool show);
    void answer(EventType type, PromptArguments argData = {});

    QString _message;
    bool _showBg = true;
    bool _showLoading = false;
    PromptArguments _argObject;
};

} // namespace quillo
