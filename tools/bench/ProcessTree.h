#pragma once

namespace quillo::bench {

/// What this process and all its descendants hold.
struct ProcessTree {
    static ProcessTree measure();

    double processes = 0;
    double threads = 0;
    double openFiles = 0;
    /// Pages that several processes share are divided among them.
    double memoryMiB = 0;
};

} // namespace quillo::bench
