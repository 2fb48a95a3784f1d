#pragma once

#include "controls/LayoutHost.h"

namespace quillo {

class WebView;

/// Shows a web page over the whole stage, whose size it follows. It has a web view only while it is on the
/// stage, so the web engine costs nothing until the first page. Its close button sends PanelEvent::CLOSE.
class HtmlPanel : public quillo::LayoutHost {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HtmlPanel(QQuickItem* parent = nullptr);
    ~HtmlPanel() override;

    /// Loads the address now if the panel is shown, else when it next is.
    void setLocation(const QString& location);

    /// Null while the panel is off the stage.
    WebView* webView() const { return _webView.get(); }

private:
    void onAddedToStage();
    void onRemovedFromStage();
    void fitStage();
    void close();

    QString _location;
    std::unique_ptr<WebView> _webView;
};

} // namespace quillo
