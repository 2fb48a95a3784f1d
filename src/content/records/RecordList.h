#pragma once

#include "core/ObservableList.h"

#include <memory>

namespace quillo {

/// A list of shared records that views can show.
template <typename Record>
using RecordList = ObservableList<std::shared_ptr<Record>>;

} // namespace quillo
