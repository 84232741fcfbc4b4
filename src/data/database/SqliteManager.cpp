#include "data/database/SqliteManager.h"

#include "data/database/SqliteDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "frame/prefs/PlayerPrefsUtil.h"

namespace lumi {
namespace {

namespace fs = std::filesystem;

constexpr auto kConfigSource = "db/config.db";

fs::path FileOf(DatabaseType type) {
    return Resources::PlayerFile(NameOf(type) + ".db");
}

bool HasWords(const fs::path& file) {
    try {
        return !Sqlite(file, Sqlite::Mode::ReadOnly).Query("SELECT 1 FROM dict_extra LIMIT 1").empty();
    } catch (const SqliteError&) {
        return false;
    }
}

/// The copy is written beside its place and then renamed, so that half a file never takes that place.
bool CopyConfig(const fs::path& source, const fs::path& copy) {
    const fs::path partial = fs::path(copy) += ".new";
    std::error_code error;
    fs::copy_file(source, partial, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(partial, copy, error);
    if (!error) return true;

    LogWarning("Cannot copy the dictionary {}: {}", source.string(), error.message());
    fs::remove(partial, error);
    return false;
}

void RefreshConfigCopy() {
    const fs::path copy = FileOf(DatabaseType::config);
    const int version = PlayerPrefsUtil::GetInt(SqliteManager::kCopiedVersionKey);
    if (version >= SqliteManager::ConfigDBVersion && HasWords(copy)) return;
    const bool isCopied = CopyConfig(Resources::GameFile(kConfigSource), copy);
    PlayerPrefsUtil::SetInt(SqliteManager::kCopiedVersionKey, isCopied ? SqliteManager::ConfigDBVersion : 0);
}

}  // namespace

SqliteManager::SqliteManager() = default;

SqliteManager::~SqliteManager() = default;

void SqliteManager::Awake() {
    Instance() = this;
    GetNode().KeepAcrossScenes();
}

void SqliteManager::Start() {
    m_SqliteDatabaseDic.clear();  // One that was asked for earlier may be looking at the file about to be replaced.
    RefreshConfigCopy();
}

SqliteDatabase& SqliteManager::GetDatabase(DatabaseType type) {
    auto& database = m_SqliteDatabaseDic[type];
    if (!database) database = std::make_unique<SqliteDatabase>(FileOf(type));
    return *database;
}

std::optional<std::string> SqliteManager::FindDefinition(std::string_view word) {
    SqliteDatabase& config = GetDatabase(DatabaseType::config);
    const auto rows = config.ExcuteSql("SELECT definition FROM dict_extra WHERE word = ?", {ToUpper(word)});
    // Damage deep in the file shows only now; the next start then makes a new copy.
    if (config.IsDamaged()) PlayerPrefsUtil::DeleteKey(kCopiedVersionKey);
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

}  // namespace lumi
