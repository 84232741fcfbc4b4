#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"

namespace lumi {

class PreferenceFile;

/// The player's stored values: a map in memory, whose changes reach the disk together at the end of each frame.
/// A key that is missing, or holds another kind of value, reads as the default.
class Preferences {
public:
    using Stored = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Stored, std::less<>>;

    /// In memory only.
    Preferences();
    /// Throws a one-line `std::runtime_error` when the folder cannot be written or another game is using it.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    const Stored* Find(std::string_view key) const;
    int GetInt(std::string_view key, int otherwise = 0) const;
    float GetFloat(std::string_view key, float otherwise = 0) const;
    std::string GetString(std::string_view key, std::string_view otherwise = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes all changes so far in one transaction; true when every change is in the file, where a game that is killed
    /// finds it, though a power cut may still take the last commits. The frame's end commits. A failure is logged once,
    /// and the next call tries again.
    bool Commit();
    /// Commits, and waits until every change so far is on the disk itself, safe from a power cut too: for a caller that
    /// is about to tell an outside party, which forgets what it has been told, of what it just wrote.
    bool CommitToDisk();
    /// Commits, waits for the disk and renews the spare copy. For a pause; the destructor does it too.
    void Sync();
    /// Runs `work` once every change made so far is on disk: at once when there is none, else after the commit that
    /// writes them. For a write elsewhere that must never be ahead of the preferences.
    void WhenKept(Action work);

private:
    void Set(std::string_view key, Stored value);
    /// Logs the first of a run of failures; false.
    bool Failed(const std::exception& error);

    Values m_Values;
    std::set<std::string> m_ChangedKeys;
    std::unique_ptr<PreferenceFile> m_File;
    bool m_Failing = false;
    /// Whether a commit has reached the file and not yet the disk.
    bool m_Unsynced = false;
    std::vector<Action> m_WhenKept;
};

/// The run's preferences.
Preferences& Prefs();

}  // namespace lumi
