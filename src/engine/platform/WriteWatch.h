#pragma once

#include <functional>
#include <string_view>

namespace lumi {

/// Hears of each write that keeps something of the player's on the disk: a commit of the preferences that changed
/// something, a stand-in service's ledger, a record database. A run has none unless a test hands it one, to count
/// the writes, to read what each of them kept, or to stop the game right after one as a power cut would.
struct WriteWatch {
    /// Called on the main thread once the write is whole on the disk, with what was written.
    std::function<void(std::string_view what)> afterWrite;
};

/// Tells the run's watch, if it has one, of a write that has just been kept.
void NoteKeptWrite(std::string_view what);

}  // namespace lumi
