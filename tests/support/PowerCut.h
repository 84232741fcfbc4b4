#pragma once

namespace lumi {

/// A power cut for the SQLite files of this process. While it lives, a file system of SQLite's over the system's one
/// is the default: it passes every call through, and remembers what each write or truncation replaced until the file
/// is synced. `Cut` puts back what each file held at its last sync, as the disk would hold it after a cut, and
/// leaves the process to end without a word more: what it writes after the cut is not watched.
class PowerCut {
public:
    PowerCut();
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    /// Drops every write that no sync has reached; false when a file could not be put back.
    bool Cut();
};

}  // namespace lumi
