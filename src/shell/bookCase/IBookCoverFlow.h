#pragma once

#include <QtGlobal>

#include <memory>

namespace quillo {

class VoBookCategoryInfo;

/// The shelf, as the bookcase screen drives it.
class IBookCoverFlow {
public:
    virtual ~IBookCoverFlow() = default;

    virtual void next() = 0;
    virtual void prev() = 0;
    /// Fits the shelf into the middle of an area of this size.
    virtual void setSize(qreal width, qreal height) = 0;
    /// Shows the books of a category, with the middle one in front. Nothing without a category.
    virtual void refresh(const std::shared_ptr<VoBookCategoryInfo>& category = {}) = 0;
    virtual void unload() = 0;
    /// Offers the buttons that the current book's download status calls for now.
    virtual void resetButtonStatus() = 0;

protected:
    IBookCoverFlow() = default;
    Q_DISABLE_COPY_MOVE(IBookCoverFlow)
};

} // namespace quillo
