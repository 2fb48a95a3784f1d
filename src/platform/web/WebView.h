#pragma once

#include "web/WebFrame.h"

namespace quillo {

/// Shows web pages, and nothing but web pages: neither a book nor a page can send it to a local file, a
/// script address or another program. Deleting it stops and releases the page.
class WebView : public quillo::WebFrame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++, when it is first needed")

public:
    explicit WebView(QQuickItem* parent = nullptr);

    /// Shows an empty page for any address that is not http or https.
    void load(const QString& address);
    /// Takes the view's requests for a new window. A link that the user follows opens in this view.
    Q_INVOKABLE void followLink(QObject* request);

protected:
    bool allows(const QUrl& url, Purpose purpose) const override;
};

} // namespace quillo
