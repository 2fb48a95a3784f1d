#pragma once

#include <QString>

#include <memory>

namespace quillo {

class VoItem;

/// What every media object offers its owner. Its reports are MediaObjectEvents.
class IBasicMedia {
public:
    virtual ~IBasicMedia() = default;

    /// Builds the content and starts loading. The report, MEDIA_LOAD_COMPLETE or FAIL_MEDIA, may come before
    /// the call returns.
    virtual void loadContent() = 0;
    /// Moves the object to where its item stands on the spread.
    virtual void initPosition() = 0;
    /// Leaves the parent, if there is one, and sends MEDIA_OBJECT_REMOVE.
    virtual void remove() = 0;
    /// Stops whatever is playing.
    virtual void stop() = 0;
    /// Stores a pair of numbers for the owner. Nothing moves.
    virtual void setOffset(double x, double y) = 0;

    /// One of ObjectType.
    virtual const QString& objectType() const = 0;
    virtual const std::shared_ptr<VoItem>& dataItem() const = 0;
    virtual double w() const = 0;
    virtual double h() const = 0;
    virtual double offsetX() const = 0;
    virtual double offsetY() const = 0;
};

} // namespace quillo
