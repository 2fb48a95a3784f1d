#pragma once

#include "core/XmlElement.h"

namespace quillo {

/// One state of a multi-state picture.
struct VoStateItem {
    explicit VoStateItem(const XmlElement& element = {}) { setContent(element); }

    /// Fills every field from the element. A null element gives the empty record.
    void setContent(const XmlElement& element);

    QString parentDBID;
    QString stateDBID;
    QString objID;
    quint32 stateRank;
    QString preImage;
    QString image; ///< Relative to the book's folder; empty for a state without a picture.
    double longitude;
    double latitude;
};

} // namespace quillo
