#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Sqlite.h"

namespace lumi::server {

struct Player {
    int uid = 0;
    /// The secret that logs the player in.
    std::string roleId;
    std::string name;
    std::string head;
    int level = 1;
    int score = 0;
    std::string socialId;
    std::string socialPicture;
    bool showsSocialPicture = false;

    /// Progress never goes back, in whatever order the reports of it arrive.
    void Advance(int reachedLevel, int reachedScore);
};

struct PurchaseRecord {
    std::string transactionId;
    std::string productId;
    /// The catalogue's price in dollars, whichever currency was paid in.
    double price = 0;
    std::string currency;
    std::string platform;
};

/// One list of scores, highest first, and where the asking player stands in it.
struct Ranking {
    /// Here a player's `score` is the one that the list is about.
    std::vector<Player> top;
    int ownScore = 0;
    /// Counted from 1. Of equal scores the older player's comes first.
    int ownRank = 0;
};

/// The server's tables: players, their points by day and by week, and their purchases.
class PlayerStore {
public:
    /// The longest list that a ranking holds.
    static constexpr int kListLength = 200;

    explicit PlayerStore(const std::filesystem::path& file);

    /// Keeps all that `work` wrote, or nothing when it throws.
    void InTransaction(const std::function<void()>& work);

    std::optional<Player> Find(int uid);
    std::optional<Player> FindBySocialId(const std::string& socialId);
    Player FindOrAdd(const std::string& roleId);
    void Save(const Player& player);
    /// A day's points only ever grow, so a report that comes twice or late does no harm.
    void RaiseDayScore(int uid, DateTime day, int score);

    Ranking RankAll(const Player& self);
    /// Of the week, Monday to Sunday, that holds the day.
    Ranking RankWeek(const Player& self, DateTime day);
    Ranking RankFriends(const Player& self, const std::vector<std::string>& socialIds);

    /// A transaction that is already known is left as it is.
    void AddPurchase(int uid, const PurchaseRecord& purchase);
    double Revenue(int uid);

private:
    Sqlite m_Database;
};

}  // namespace lumi::server
