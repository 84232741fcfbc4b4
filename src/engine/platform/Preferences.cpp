/*
 * Keeps the values in a map and gathers the names of changed keys until a commit hands both to the
 * `PreferenceFile`. A key that is named as changed but missing from the map is deleted there.
 * Without a file the same steps run, and a commit just forgets the changes.
 */
#include "engine/platform/Preferences.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/WriteWatch.h"

namespace lumi {

Preferences::Preferences() = default;

Preferences::Preferences(const std::filesystem::path& folder) : m_File(std::make_unique<PreferenceFile>(folder)) {
    m_Values = m_File->Load();
}

Preferences::~Preferences() {
    Sync();
}

const Preferences::Stored* Preferences::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int otherwise) const {
    // `std::get_if` takes a null pointer and gives null back, so a missing key and one of another
    // type both end in the default.
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : otherwise;
}

float Preferences::GetFloat(std::string_view key, float otherwise) const {
    const float* value = std::get_if<float>(Find(key));
    return value ? *value : otherwise;
}

std::string Preferences::GetString(std::string_view key, std::string_view otherwise) const {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(otherwise);
}

void Preferences::Set(std::string_view key, Stored value) {
    // Setting an equal value costs no write. The type counts too: an int 1 over a float 1 is a
    // change.
    if (const Stored* old = Find(key); old && *old == value) return;
    m_ChangedKeys.emplace(key);
    m_Values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    if (auto removed = m_Values.extract(std::string(key))) m_ChangedKeys.insert(std::move(removed.key()));
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : m_Values) m_ChangedKeys.insert(key);
    m_Values.clear();
}

bool Preferences::Commit() {
    if (m_ChangedKeys.empty()) return true;
    try {
        if (m_File) m_File->Write(m_ChangedKeys, m_Values);
        // Reached only if the write did not throw, so after a failure the keys remain for the next
        // commit.
        m_ChangedKeys.clear();
        m_Unsynced = m_File != nullptr;
        m_Failing = false;
        if (m_File) NoteKeptWrite("preferences");
    } catch (const std::exception& error) {
        return Failed(error);
    }
    // The list is taken out first, so that work which calls `WhenKept` or `Commit` does not alter
    // it during the loop.
    for (const Action& work : std::exchange(m_WhenKept, {})) work();
    return true;
}

bool Preferences::CommitToDisk() {
    if (!Commit()) return false;
    // This may still be set by an earlier commit, even if the one above had nothing to write. It
    // is never set without a file.
    if (!m_Unsynced) return true;
    try {
        m_File->SyncLog();
        m_Unsynced = false;
        return true;
    } catch (const std::exception& error) {
        return Failed(error);
    }
}

bool Preferences::Failed(const std::exception& error) {
    if (!std::exchange(m_Failing, true)) LogError("Cannot save the game, and will keep trying: {}", error.what());
    return false;
}

void Preferences::WhenKept(Action work) {
    if (m_ChangedKeys.empty()) return work();
    m_WhenKept.push_back(std::move(work));
}

void Preferences::Sync() {
    Commit();
    if (m_File && !m_Failing)
        Guarded([this] {
            m_File->Sync();
            m_Unsynced = false;
        });
}

Preferences& Prefs() {
    return Run::Get<Preferences>();
}

}  // namespace lumi
