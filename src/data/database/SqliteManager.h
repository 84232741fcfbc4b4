#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace lumi {

class SqliteDatabase;

/// A database's file is named after its member, "config.db".
LUMI_NAMED_ENUM(DatabaseType, config, data);

/// Keeps a working copy of the dictionary in the player's folder, and answers from it. It lives for the whole run.
class SqliteManager : public Component, public Published<SqliteManager> {
public:
    /// Of the "config.db" in the game's data. A copy of an older version is replaced.
    static constexpr int ConfigDBVersion = 5;
    static constexpr auto kCopiedVersionKey = "ExtralFileSqlLevel";

    SqliteManager();
    ~SqliteManager() override;

    /// Opened on first use.
    SqliteDatabase& GetDatabase(DatabaseType type);

    /// What the dictionary says of a word in either case; nothing when it is no word.
    std::optional<std::string> FindDefinition(std::string_view word);
    bool IsWord(std::string_view word) { return FindDefinition(word).has_value(); }

private:
    void Awake() override;
    void Start() override;

    std::map<DatabaseType, std::unique_ptr<SqliteDatabase>> m_SqliteDatabaseDic;
};

}  // namespace lumi
