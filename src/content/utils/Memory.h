#pragma once

namespace quillo {

struct Memory {
    /// Hands the memory that has been freed back to the system, where the allocator would otherwise keep it.
    static void gc();
};

} // namespace quillo
