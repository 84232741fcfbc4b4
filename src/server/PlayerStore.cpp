/*
 * Keeps players, scores and purchases in SQLite and works out rankings from them. A day's score
 * goes into `day_scores`, and the player's row in `week_scores` is then summed from those days, so
 * that a week's ranking needs no sums of its own. Lists of all players are ordered by SQL and
 * lists of friends in memory, by the same rule. Methods that run several statements do not group
 * them: the caller does that with `InTransaction` for writes and `InSnapshot` for reads that must
 * agree.
 */
#include "server/PlayerStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <set>
#include <system_error>

namespace lumi::server {
namespace {

// A day is a count of days since 0001-01-01, which was a Monday; a week is a count of weeks since then.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY, role_id TEXT NOT NULL UNIQUE, name TEXT, head TEXT, "
    "level INTEGER NOT NULL DEFAULT 1, social_id TEXT, social_picture TEXT, shows_social_picture INTEGER, "
    "score INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS players_by_score ON players (score DESC, uid)",
    "CREATE INDEX IF NOT EXISTS players_by_social_id ON players (social_id)",
    "CREATE TABLE IF NOT EXISTS day_scores (uid INTEGER, day INTEGER, score INTEGER, PRIMARY KEY (uid, day)) "
    "WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS week_scores (week INTEGER, uid INTEGER, score INTEGER, PRIMARY KEY (week, uid)) "
    "WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS weeks_by_score ON week_scores (week, score DESC, uid)",
    "CREATE TABLE IF NOT EXISTS purchases (uid INTEGER, transaction_id TEXT, product_id TEXT, price REAL, "
    "currency TEXT, platform TEXT, PRIMARY KEY (uid, transaction_id)) WITHOUT ROWID",
};

constexpr int kDaysInWeek = 7;

/// What `ToPlayer` reads: these columns and then a score.
const std::string kSelectPlayer =
    "SELECT uid, role_id, name, head, level, social_id, social_picture, shows_social_picture, ";

// The numbers are positions in `kSelectPlayer`, and 8 is the score that each query appends to it.
// A column added there moves the score.
Player ToPlayer(const SqlRow& row) {
    return {.uid = row.Int(0),
            .roleId = row.Text(1),
            .name = row.Text(2),
            .head = row.Text(3),
            .level = row.Int(4),
            .score = row.Int(8),
            .socialId = row.Text(5),
            .socialPicture = row.Text(6),
            .showsSocialPicture = row.Int(7) != 0};
}

std::vector<Player> ToPlayers(const std::vector<SqlRow>& rows) {
    std::vector<Player> players;
    std::ranges::transform(rows, std::back_inserter(players), ToPlayer);
    return players;
}

std::optional<Player> FirstPlayer(const std::vector<SqlRow>& rows) {
    return rows.empty() ? std::nullopt : std::optional(ToPlayer(rows.front()));
}

// No row counts as 0, which is how a player without points in a week gets a score.
int FirstNumber(const std::vector<SqlRow>& rows) {
    return rows.empty() ? 0 : rows.front().Int(0);
}

std::int64_t DayNumber(DateTime time) {
    return time.Ticks() / TimeSpan::kTicksPerDay;
}

/// The file holds every player's login secret, so it is its owner's alone, whatever the umask. SQLite gives its logs
/// the file's mode when it makes them; those that an earlier run left are closed to others here too.
const std::filesystem::path& OwnerOnly(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // An existing file keeps its contents, as there is no O_TRUNC, and the mode given here applies
    // only to a file that this call makes.
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (made < 0) throw std::system_error(errno, std::generic_category(), "Cannot open " + file.string());
    close(made);
    constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path part = file.string() + suffix;
        if (fs::exists(part) && fs::status(part).permissions() != kOwnerOnly) fs::permissions(part, kOwnerOnly);
    }
    return file;
}

// Must agree with "ORDER BY score DESC, uid" in the queries, or a player's place would differ
// between lists. With 90 points each, uid 7 comes before uid 9.
bool RanksBefore(const Player& first, const Player& second) {
    return first.score != second.score ? first.score > second.score : first.uid < second.uid;
}

}  // namespace

// Whole division works because day 0 was a Monday: day 6, a Sunday, is in week 0, and day 7 begins
// week 1.
std::int64_t PlayerStore::WeekOf(DateTime day) {
    return DayNumber(day) / kDaysInWeek;
}

// Level and score rise separately: at level 5 with 100 points, a report of level 3 and 120 points
// gives level 5 and 120.
void Player::Advance(int reachedLevel, int reachedScore) {
    level = std::max(level, reachedLevel);
    score = std::max(score, reachedScore);
}

// `OwnerOnly` runs while `m_Database` is being initialized, so the file has its mode before SQLite
// opens it.
PlayerStore::PlayerStore(const std::filesystem::path& file, Sqlite::Mode mode)
    : m_Database(mode == Sqlite::Mode::ReadWrite ? OwnerOnly(file) : file, mode) {
    if (mode != Sqlite::Mode::ReadWrite) {
        // A reader waits out the moments in which the writer resets its log.
        m_Database.Execute("PRAGMA busy_timeout = 5000");
        return;
    }
    // One transaction, so a failure part way leaves no half-made schema. Tables that exist are
    // left as they are, so a column added to `kSchema` does not reach an older database.
    InTransaction([this] {
        for (const char* statement : kSchema) m_Database.Execute(statement);
    });
}

void PlayerStore::InTransaction(const std::function<void()>& work) {
    m_Database.Transaction(work);
}

void PlayerStore::InSnapshot(const std::function<void()>& work) {
    // SQLite has no nested BEGIN, so this must not be called inside another transaction. The
    // snapshot starts with the first read in `work`, not here.
    m_Database.Execute("BEGIN");
    try {
        work();
    } catch (...) {
        // Without this the connection would stay inside the transaction, and the next BEGIN would
        // fail.
        m_Database.Execute("ROLLBACK");
        throw;
    }
    m_Database.Execute("COMMIT");
}

std::optional<Player> PlayerStore::Find(int uid) {
    return FirstPlayer(m_Database.Query(kSelectPlayer + "score FROM players WHERE uid = ?", {uid}));
}

std::optional<Player> PlayerStore::FindBySocialId(const std::string& socialId) {
    return FirstPlayer(m_Database.Query(kSelectPlayer + "score FROM players WHERE social_id = ?", {socialId}));
}

Player PlayerStore::FindOrAdd(const std::string& roleId) {
    // The UNIQUE on `role_id` turns this into nothing for a known player. A new one gets a uid
    // from SQLite and the defaults, level 1 and score 0.
    m_Database.Execute("INSERT OR IGNORE INTO players (role_id) VALUES (?)", {roleId});
    return ToPlayer(m_Database.Query(kSelectPlayer + "score FROM players WHERE role_id = ?", {roleId}).at(0));
}

// Overwrites every column but the uid and `role_id`, so a player read before someone else's change
// would undo it. Read and save within one transaction. An unknown uid changes nothing.
void PlayerStore::Save(const Player& player) {
    m_Database.Execute(
        "UPDATE players SET name = ?, head = ?, level = ?, score = ?, social_id = ?, social_picture = ?, "
        "shows_social_picture = ? WHERE uid = ?",
        {player.name, player.head, player.level, player.score, player.socialId, player.socialPicture,
         std::int64_t{player.showsSocialPicture}, player.uid});
}

void PlayerStore::RaiseDayScore(int uid, DateTime day, int score) {
    m_Database.Execute(
        "INSERT INTO day_scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
        {uid, DayNumber(day), score});
    const std::int64_t week = WeekOf(day);
    // The week is summed afresh rather than added to, so a repeated report cannot count twice.
    // With 30 points on Monday and 50 on Tuesday it is 80, and a late 20 for Monday leaves it so.
    // Week 1 takes days 7 to 13. The sum is capped because scores are read back as `int`.
    m_Database.Execute(
        "REPLACE INTO week_scores SELECT ?, uid, min(sum(score), ?) FROM day_scores "
        "WHERE uid = ? AND day >= ? AND day < ?",
        {week, std::numeric_limits<int>::max(), uid, week * kDaysInWeek, (week + 1) * kDaysInWeek});
}

Ranking PlayerStore::RankAll(const Player& self) {
    return {TopOfAll(), StandingInAll(self)};
}

Ranking PlayerStore::RankWeek(const Player& self, DateTime day) {
    return {TopOfWeek(day), StandingInWeek(self, day)};
}

std::vector<Player> PlayerStore::TopOfAll() {
    // Players without points are left out of the list, though `StandingInAll` still gives them a
    // place.
    return ToPlayers(m_Database.Query(
        kSelectPlayer + "score FROM players WHERE score > 0 ORDER BY score DESC, uid LIMIT ?", {kListLength}));
}

Standing PlayerStore::StandingInAll(const Player& self) {
    // Counts who is ahead by the score in `self`, not the stored one. Each count is one range of
    // the index on score and uid. For the later of two players with 70 points, behind one with 90,
    // it finds 1 + 1, so the rank is 3.
    const auto ahead = m_Database.Query(
        "SELECT (SELECT count(*) FROM players WHERE score > ?1) + "
        "(SELECT count(*) FROM players WHERE score = ?1 AND uid < ?2)",
        {self.score, self.uid});
    return {self.score, FirstNumber(ahead) + 1};
}

std::vector<Player> PlayerStore::TopOfWeek(DateTime day) {
    const std::int64_t week = WeekOf(day);
    return ToPlayers(m_Database.Query(kSelectPlayer +
                                          "w.score FROM week_scores w JOIN players USING (uid) "
                                          "WHERE week = ? AND w.score > 0 ORDER BY w.score DESC, uid LIMIT ?",
                                      {week, kListLength}));
}

Standing PlayerStore::StandingInWeek(const Player& self, DateTime day) {
    const std::int64_t week = WeekOf(day);
    // The score in `self` is the all-time one, so the week's is looked up.
    const int score =
        FirstNumber(m_Database.Query("SELECT score FROM week_scores WHERE week = ? AND uid = ?", {week, self.uid}));
    const auto ahead = m_Database.Query(
        "SELECT (SELECT count(*) FROM week_scores WHERE week = ?3 AND score > ?1) + "
        "(SELECT count(*) FROM week_scores WHERE week = ?3 AND score = ?1 AND uid < ?2)",
        {score, self.uid, week});
    return {score, FirstNumber(ahead) + 1};
}

Ranking PlayerStore::RankFriends(const Player& self, const std::vector<std::string>& socialIds) {
    std::vector<Player> circle{self};
    // The set drops repeated ids, and the check of the uid keeps the player from being listed
    // twice. Ids that belong to nobody are passed over.
    for (const std::string& socialId : std::set(socialIds.begin(), socialIds.end())) {
        if (auto other = FindBySocialId(socialId); other && other->uid != self.uid) circle.push_back(std::move(*other));
    }
    std::ranges::sort(circle, RanksBefore);
    // The place is taken before the list is cut: someone 250th among friends gets rank 250 beside
    // a list of 200.
    const auto ahead = std::ranges::find(circle, self.uid, &Player::uid) - circle.begin();
    circle.resize(std::min<std::size_t>(circle.size(), kListLength));
    return {std::move(circle), {self.score, static_cast<int>(ahead) + 1}};
}

void PlayerStore::AddPurchase(int uid, const PurchaseRecord& purchase) {
    // The primary key of uid and transaction makes a repeat a conflict, which IGNORE skips.
    m_Database.Execute(
        "INSERT OR IGNORE INTO purchases VALUES (?, ?, ?, ?, ?, ?)",
        {uid, purchase.transactionId, purchase.productId, purchase.price, purchase.currency, purchase.platform});
}

double PlayerStore::Revenue(int uid) {
    // `total` gives 0.0 where `sum` would give NULL, so a player without purchases has a revenue
    // of 0.
    return m_Database.Query("SELECT total(price) FROM purchases WHERE uid = ?", {uid}).at(0).Real(0);
}

}  // namespace lumi::server
