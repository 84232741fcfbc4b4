/*
 * Puts a layer between SQLite and its default VFS that keeps an undo log for each path. `Write`
 * and `Truncate` have `Remember` save the old bytes before they pass the call on, a successful
 * `Sync` or a `Delete` drops the path's log, and `Cut` plays back what is left. The log is one
 * static state shared by all connections, under a mutex. A connection takes its VFS when it opens,
 * so the `PowerCut` has to be made before the databases are opened.
 */
#include "support/PowerCut.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace lumi {
namespace {

/// What a file held at its last sync, as far as the writes since have changed it.
struct Unsynced {
    // The length before the first change since the last sync; `Cut` brings the file back to it.
    sqlite3_int64 size = 0;
    /// The bytes each write or truncation replaced, oldest first.
    std::vector<std::pair<sqlite3_int64, std::string>> replaced;
};

/// One open file: ours, followed in the same block by the system's.
struct File {
    // Has to stay the first member, since SQLite's `sqlite3_file*` is cast to `File*` and back.
    sqlite3_file base;
    sqlite3_file* real;
    // Null for the temporary files that SQLite opens without a name; their changes are not
    // remembered.
    const char* path;
};

// SQLite and the open files hold pointers to `vfs` and `methods`, so this must not move or go away
// while they are in use.
struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    std::mutex mutex;
    /// By path, since any handle's sync reaches the file.
    std::map<std::string, Unsynced> unsynced;
};

State& The() {
    static State state;
    return state;
}

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

/// Remembers the bytes from `offset` on that a change of `length` bytes replaces; the server's thread writes too.
void Remember(sqlite3_file* file, sqlite3_int64 offset, sqlite3_int64 length) {
    const File& ours = *reinterpret_cast<File*>(file);
    if (!ours.path) return;
    sqlite3_int64 size = 0;
    // Asks for the size as it is before the change, so the caller must not have passed the change
    // on yet.
    if (ours.real->pMethods->xFileSize(ours.real, &size) != SQLITE_OK) return;
    const std::lock_guard lock(The().mutex);
    auto [entry, isNew] = The().unsynced.try_emplace(ours.path);
    // Later changes find the entry there and leave the size alone, as by then the file may have
    // grown or shrunk.
    if (isNew) entry->second.size = size;
    // Bytes past the end have nothing to save. In a file of 8192 bytes, a write of 4096 at 6144
    // keeps 2048, and one at 8192 keeps none.
    const sqlite3_int64 kept = std::max<sqlite3_int64>(0, std::min(length, size - offset));
    std::string old(static_cast<std::size_t>(kept), '\0');
    if (kept > 0) ours.real->pMethods->xRead(ours.real, old.data(), static_cast<int>(kept), offset);
    // Added even when empty. An append saves no bytes, but its entry holds the size to which `Cut`
    // shortens the file.
    entry->second.replaced.emplace_back(offset, std::move(old));
}

// Closing is no sync, so the path's log stays and a later `Cut` still undoes its writes.
int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    Remember(file, offset, amount);
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    // The length stands for everything up to the end; `Remember` trims it to what the file holds.
    Remember(file, size, INT32_MAX);
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    const int result = Real(file)->pMethods->xSync(Real(file), flags);
    const File& ours = *reinterpret_cast<File*>(file);
    // A failed sync promises nothing about the disk, so the log is kept then.
    if (result == SQLITE_OK && ours.path) {
        const std::lock_guard lock(The().mutex);
        The().unsynced.erase(ours.path);
    }
    return result;
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
// The shared memory of WAL mode is not logged: it holds an index that SQLite can rebuild from the
// WAL file.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
// No file is mapped into memory, so that every read goes through `Read`.
int Fetch(sqlite3_file* /*file*/, sqlite3_int64 /*offset*/, int /*amount*/, void** memory) {
    *memory = nullptr;
    // Success with a null pointer tells SQLite that no mapping is at hand, and it reads the page
    // with `xRead` instead.
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* /*file*/, sqlite3_int64 /*offset*/, void* /*memory*/) {
    return SQLITE_OK;
}

int Open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File& ours = *reinterpret_cast<File*>(file);
    // The real file begins right behind ours; the constructor's `szOsFile` makes the block large
    // enough for both.
    ours.real = reinterpret_cast<sqlite3_file*>(&ours + 1);
    // SQLite keeps the name alive as long as the file is open.
    ours.path = name;
    ours.base.pMethods = nullptr;
    const int result = The().real->xOpen(The().real, name, ours.real, flags, outFlags);
    // SQLite calls `xClose` whenever the methods are set, even after a failed open, so ours are
    // set exactly when the real file's are.
    if (ours.real->pMethods) ours.base.pMethods = &The().methods;
    return result;
}
int Delete(sqlite3_vfs* /*vfs*/, const char* name, int syncFolder) {
    {
        // A deletion counts as having reached the disk at once. With the log left in place, `Cut`
        // would miss the file, or write old bytes into a new one of the same name. The lock covers
        // only the log, not the real call.
        const std::lock_guard lock(The().mutex);
        The().unsynced.erase(name);
    }
    return The().real->xDelete(The().real, name, syncFolder);
}
int Access(sqlite3_vfs* /*vfs*/, const char* name, int flags, int* out) {
    return The().real->xAccess(The().real, name, flags, out);
}
int FullPathname(sqlite3_vfs* /*vfs*/, const char* name, int size, char* out) {
    return The().real->xFullPathname(The().real, name, size, out);
}
void* DlOpen(sqlite3_vfs* /*vfs*/, const char* name) {
    return The().real->xDlOpen(The().real, name);
}
void DlError(sqlite3_vfs* /*vfs*/, int size, char* out) {
    The().real->xDlError(The().real, size, out);
}
void (*DlSym(sqlite3_vfs* /*vfs*/, void* library, const char* symbol))(void) {
    return The().real->xDlSym(The().real, library, symbol);
}
void DlClose(sqlite3_vfs* /*vfs*/, void* library) {
    The().real->xDlClose(The().real, library);
}
int Randomness(sqlite3_vfs* /*vfs*/, int size, char* out) {
    return The().real->xRandomness(The().real, size, out);
}
int Sleep(sqlite3_vfs* /*vfs*/, int microseconds) {
    return The().real->xSleep(The().real, microseconds);
}
int CurrentTime(sqlite3_vfs* /*vfs*/, double* out) {
    return The().real->xCurrentTime(The().real, out);
}
int GetLastError(sqlite3_vfs* /*vfs*/, int size, char* out) {
    return The().real->xGetLastError(The().real, size, out);
}
int CurrentTimeInt64(sqlite3_vfs* /*vfs*/, sqlite3_int64* out) {
    return The().real->xCurrentTimeInt64(The().real, out);
}

}  // namespace

PowerCut::PowerCut() {
    State& state = The();
    // Has to come before the registration below, or it would find our own VFS and every call would
    // go round in circles. For the same reason only one `PowerCut` may live at a time.
    state.real = sqlite3_vfs_find(nullptr);
    state.unsynced.clear();
    // Filled by position, so the order must be that of SQLite's struct. Version 3 is the one that
    // has `Fetch` and `Unfetch`.
    state.methods = {3,
                     Close,
                     Read,
                     Write,
                     Truncate,
                     Sync,
                     FileSize,
                     Lock,
                     Unlock,
                     CheckReservedLock,
                     FileControl,
                     SectorSize,
                     DeviceCharacteristics,
                     ShmMap,
                     ShmLock,
                     ShmBarrier,
                     ShmUnmap,
                     Fetch,
                     Unfetch};
    // Version 2 ends with `CurrentTimeInt64`; the three nulls after it belong to version 3.
    state.vfs = {2,
                 static_cast<int>(sizeof(File) + state.real->szOsFile),
                 state.real->mxPathname,
                 nullptr,
                 "power-cut",
                 nullptr,
                 Open,
                 Delete,
                 Access,
                 FullPathname,
                 DlOpen,
                 DlError,
                 DlSym,
                 DlClose,
                 Randomness,
                 Sleep,
                 CurrentTime,
                 GetLastError,
                 CurrentTimeInt64,
                 nullptr,
                 nullptr,
                 nullptr};
    // The 1 makes it the default, which a connection gets when it names no VFS.
    sqlite3_vfs_register(&state.vfs, 1);
}

PowerCut::~PowerCut() {
    sqlite3_vfs_unregister(&The().vfs);
}

bool PowerCut::Cut() {
    const std::lock_guard lock(The().mutex);
    bool whole = true;
    for (const auto& [path, file] : The().unsynced) {
        const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC);
        // The file counts as not put back, but the others still get their turn.
        if (descriptor < 0) {
            whole = false;
            continue;
        }
        // Newest first, since writes may overlap. If A became B and then C, the log holds A, B;
        // putting back B and then A ends with A.
        for (auto change = file.replaced.rbegin(); change != file.replaced.rend(); ++change) {
            const auto size = static_cast<ssize_t>(change->second.size());
            // A short write counts as a failure too. An empty entry writes 0 bytes and passes.
            whole &= pwrite(descriptor, change->second.data(), change->second.size(), change->first) == size;
        }
        // Takes off what was appended: a file that grew from 8192 to 12288 bytes loses the last
        // 4096. One that began empty stays as an empty file.
        whole &= ftruncate(descriptor, file.size) == 0;
        whole &= close(descriptor) == 0;
    }
    The().unsynced.clear();
    return whole;
}

}  // namespace lumi
