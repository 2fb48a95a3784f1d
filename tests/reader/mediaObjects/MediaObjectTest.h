#pragma once

#include "events/MediaObjectEvent.h"
#include "mediaObjects/BasicMedia.h"
#include "support/BookItems.h"
#include "support/StageTest.h"

namespace quillo::test {

/// One media object at a time, on the stage as a spread would place it.
class MediaObjectTest : public StageTest {
protected:
    static constexpr EventType loaded = MediaObjectEvent::MEDIA_LOAD_COMPLETE;
    static constexpr EventType failed = MediaObjectEvent::FAIL_MEDIA;
    /// The middle of an item in its default place.
    static constexpr QPointF middle{200, 150};

    MediaObjectTest() { openBookOfColors(); }

    /// Replaces the object with a new one, which has not been told to load.
    template <typename Kind>
    Kind& place(const ItemFields& fields, const QStringList& stateImages = {})
    {
        auto made = BasicMedia::create<Kind>(makeItem(fields, stateImages));
        Kind& kind = *made;
        media = std::move(made);
        reports.take();
        reports.watch(&kind, {loaded, failed});
        kind.initPosition();
        addChild(stage(), &kind);
        return kind;
    }

    template <typename Kind>
    Kind& load(const ItemFields& fields, const QStringList& stateImages = {})
    {
        Kind& kind = place<Kind>(fields, stateImages);
        kind.loadContent();
        processEvents();
        return kind;
    }

    std::unique_ptr<BasicMedia> media;
    EventLog reports;
};

} // namespace quillo::test
