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

/// Where one player stands in a list of scores.
struct Standing {
    int score = 0;
    /// Counted from 1. Of equal scores the older player's comes first.
    int rank = 0;
};

/// One list of scores, highest first, and where the asking player stands in it.
struct Ranking {
    /// Here a player's `score` is the one that the list is about.
    std::vector<Player> top;
    Standing own;
};

/// The server's tables: players, their points by day and by week, and their purchases. One store is one connection to
/// them, for one thread at a time; a store that only reads sees the others' writes as they are committed.
class PlayerStore {
public:
    /// The longest list that a ranking holds.
    static constexpr int kListLength = 200;

    /// The number of the week, Monday to Sunday, that holds the day.
    static std::int64_t WeekOf(DateTime day);

    /// `Sqlite::Mode::ReadOnly` opens the tables that a writing store has made.
    explicit PlayerStore(const std::filesystem::path& file, Sqlite::Mode mode = Sqlite::Mode::ReadWrite);

    /// Keeps all that `work` wrote, or nothing when it throws.
    void InTransaction(const std::function<void()>& work);
    /// What `work` reads comes from one moment, whatever is written meanwhile.
    void InSnapshot(const std::function<void()>& work);

    std::optional<Player> Find(int uid);
    std::optional<Player> FindBySocialId(const std::string& socialId);
    Player FindOrAdd(const std::string& roleId);
    void Save(const Player& player);
    /// A day's points only ever grow, so a report that comes twice or late does no harm.
    void RaiseDayScore(int uid, DateTime day, int score);

    Ranking RankAll(const Player& self);
    /// Of the week, Monday to Sunday, that holds the day.
    Ranking RankWeek(const Player& self, DateTime day);
    /// The two halves of those: the top of the list, the same for every player, and one player's place.
    std::vector<Player> TopOfAll();
    Standing StandingInAll(const Player& self);
    std::vector<Player> TopOfWeek(DateTime day);
    Standing StandingInWeek(const Player& self, DateTime day);
    Ranking RankFriends(const Player& self, const std::vector<std::string>& socialIds);

    /// A transaction that is already known is left as it is.
    void AddPurchase(int uid, const PurchaseRecord& purchase);
    double Revenue(int uid);

private:
    Sqlite m_Database;
};

}  // namespace lumi::server
