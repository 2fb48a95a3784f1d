#pragma once

#include <QtGlobal>

namespace quillo {

/// The bookcase screen, as the shell drives it.
class IBookCaseBox {
public:
    virtual ~IBookCaseBox() = default;

    /// Brings the bookcase and its listed files to the device.
    virtual void load() = 0;
    /// Shows the chosen category afresh.
    virtual void refresh() = 0;
    virtual void unload() = 0;
    virtual void nextBook() = 0;
    virtual void prevBook() = 0;
    virtual void setSize(qreal width, qreal height) = 0;
    /// Offers the buttons that the current book's download status calls for now.
    virtual void resetButtonStatus() = 0;

protected:
    IBookCaseBox() = default;
    Q_DISABLE_COPY_MOVE(IBookCaseBox)
};

} // namespace quillo
