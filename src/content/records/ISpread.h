#pragma once

#include <QtGlobal>

#include <memory>

namespace quillo {

class VoPage;

/// What a PageThumbnail needs of the spread that it stands for.
class ISpread {
public:
    ISpread() = default;
    virtual ~ISpread() = default;

    /// The spread's record, or null.
    virtual std::shared_ptr<VoPage> data() const = 0;

    /// A reference that owns nothing and expires with the spread, which its thumbnail outlives.
    std::weak_ptr<ISpread> weakReference() const { return _self; }

private:
    Q_DISABLE_COPY_MOVE(ISpread)

    std::shared_ptr<ISpread> _self{this, [](ISpread*) {}};
};

} // namespace quillo
