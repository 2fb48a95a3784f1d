#pragma once

namespace quillo {

class Page;
class Picture;

/// Pictures a spread for the flip layer. It records what stands where and draws nothing yet, so it needs no
/// buffer, and the halves are sharp at whatever size the book is shown later.
struct SnapshotUtilis {
    /// Wherever the two images travel, laid flat in the book they match the live spread pixel for pixel.
    static void saveSanpshotMemory(const Page& page, Picture& left, Picture& right);
};

} // namespace quillo
