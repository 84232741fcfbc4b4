#include "server/Api.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

#include "engine/core/Strings.h"

namespace lumi::server {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kLongestList = 48 * 1024;
/// The most stores that read at once; each keeps pages of its own in memory.
constexpr int kMostReaders = 8;

std::string Write(const Json& reply) {
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Success(Json reply = Json::object()) {
    reply["status"] = 0;
    return Write(reply);
}

/// Reads "yyyy-MM-dd".
DateTime ReadDay(const std::string& text) {
    const auto day = DateTime::Parse(text);
    if (!day || day->ToString("yyyy-MM-dd") != text) throw Refusal("a date is not valid");
    return *day;
}

/// A social account follows its owner to the device last used, and brings its progress along. The other device's
/// `role_id` is never handed over: a social id is no secret.
void LinkSocialAccount(PlayerStore& store, Player& player, const std::string& socialId) {
    if (socialId.empty()) return;
    if (auto holder = store.FindBySocialId(socialId); holder && holder->uid != player.uid) {
        player.Advance(holder->level, holder->score);
        holder->socialId.clear();
        store.Save(*holder);
    }
    player.socialId = socialId;
}

void ReadProfile(const Form& form, Player& player) {
    player.name = form.Name("name");
    player.head = form.Picture("head_url");
    player.showsSocialPicture = form.OptionalText("default_picture") == "1";
}

/// What an earlier server may have kept unchecked is sent as it would be kept now.
Json RankRow(const Player& player, int rank) {
    const std::string head = IsPictureAddress(player.head) ? player.head : "";
    const bool showsPicture = player.showsSocialPicture && !player.socialPicture.empty();
    const std::string& shown = showsPicture && IsPictureAddress(player.socialPicture) ? player.socialPicture : head;
    return {{"uid", player.uid},     {"rank", rank},
            {"score", player.score}, {"name", KeptName(player.name)},
            {"head_url", head},      {"current_head_url", shown}};
}

std::shared_ptr<const std::string> WriteRows(const std::vector<Player>& players) {
    Json rows = Json::array();
    for (const Player& player : players) rows.push_back(RankRow(player, static_cast<int>(rows.size()) + 1));
    return std::make_shared<const std::string>(Write(rows));
}

/// The reply that `Success` would give with the member "rank_list" holding rows already written. Members are written
/// in the order of their names, and that one comes first.
std::string RankReply(const std::string& rows, Json others) {
    return R"({"rank_list":)" + rows + "," + Success(std::move(others)).substr(1);
}

}  // namespace

/// A store lent to one thread, which goes back to the idle ones with the loan's end.
struct Api::ReaderLoan {
    ReaderLoan(Api& api, std::unique_ptr<PlayerStore> store) : api(api), store(std::move(store)) {}
    ReaderLoan(const ReaderLoan&) = delete;
    ~ReaderLoan() {
        {
            const std::lock_guard lock(api.m_ReadersMutex);
            api.m_IdleReaders.push_back(std::move(store));
        }
        api.m_ReaderReturned.notify_one();
    }

    PlayerStore* operator->() const { return store.get(); }
    PlayerStore& operator*() const { return *store; }

    Api& api;
    std::unique_ptr<PlayerStore> store;
};

/// One list's rows as sent, and the count of changes and the week they were made at.
struct Api::CachedList {
    /// What a list was made from: rows made after more changes than a reader counted are as good to it.
    struct Made {
        std::uint64_t changes = 0;
        std::int64_t week = 0;

        bool Serves(const Made& wanted) const { return week == wanted.week && changes >= wanted.changes; }
        bool operator==(const Made&) const = default;
    };

    std::mutex mutex;
    std::condition_variable built;
    std::shared_ptr<const std::string> rows;
    Made made;
    /// The newest list being made, if any.
    std::optional<Made> making;
};

Api::Api(const std::filesystem::path& database, std::string salt)
    : m_Database(database),
      m_Store(database),
      m_Salt(std::move(salt)),
      m_AllTime(std::make_unique<CachedList>()),
      m_Week(std::make_unique<CachedList>()) {}

Api::~Api() = default;

std::string Api::Serve(Endpoint endpoint, const Form& form) {
    if (endpoint == &Api::RankList || endpoint == &Api::Revenue) return (this->*endpoint)(form);
    const std::lock_guard lock(m_Mutex);
    std::string reply;
    m_Store.InTransaction([&] { reply = (this->*endpoint)(form); });
    ++m_Changes;
    return reply;
}

Api::ReaderLoan Api::BorrowReader() {
    std::unique_lock lock(m_ReadersMutex);
    m_ReaderReturned.wait(lock, [this] { return !m_IdleReaders.empty() || m_ReaderCount < kMostReaders; });
    if (!m_IdleReaders.empty()) {
        std::unique_ptr<PlayerStore> store = std::move(m_IdleReaders.back());
        m_IdleReaders.pop_back();
        return {*this, std::move(store)};
    }
    ++m_ReaderCount;
    lock.unlock();
    try {
        return {*this, std::make_unique<PlayerStore>(m_Database, Sqlite::Mode::ReadOnly)};
    } catch (...) {
        lock.lock();
        --m_ReaderCount;
        m_ReaderReturned.notify_one();
        throw;
    }
}

std::string Api::Failure(std::string_view message) {
    return Write({{"status", 1}, {"message", message}});
}

Player Api::Authenticate(PlayerStore& store, const Form& form, std::initializer_list<const char*> signedFields) {
    form.CheckSignature(signedFields, m_Salt);
    if (auto player = store.Find(form.Number("uid"))) return *player;
    throw Refusal("there is no such player");
}

std::string Api::Login(const Form& form) {
    form.CheckSignature({"role_id", "name", "total_score", "level", "version"}, m_Salt);
    if (form.Text("role_id").empty()) throw Refusal("role_id is empty");

    Player player = m_Store.FindOrAdd(form.Text("role_id"));
    ReadProfile(form, player);
    player.Advance(form.Number("level", 1), form.Number("total_score"));
    LinkSocialAccount(m_Store, player, form.OptionalText("fb_id"));
    if (form.Has("fb_picture")) player.socialPicture = form.Picture("fb_picture");
    m_Store.Save(player);

    return Success({{"role_id", player.roleId},
                    {"uid", player.uid},
                    {"facebook_id", player.socialId},
                    {"name", player.name},
                    {"head_url", player.head},
                    {"level", std::to_string(player.level)},
                    {"score", player.score},
                    {"login_time", form.Time()}});
}

std::string Api::Upload(const Form& form) {
    const std::string& command = form.Text("cmd");
    if (command == "SyncNameHeadUrl") return SyncNameHeadUrl(form);
    if (command == "SyncScore") return SyncScore(form);
    if (command == "SyncUpErrorScore") return SyncUpErrorScore(form);
    if (command == "SyncFacebookInfo") return SyncFacebookInfo(form);
    throw Refusal("cmd is unknown");
}

std::string Api::SyncNameHeadUrl(const Form& form) {
    Player player = Authenticate(m_Store, form, {"uid", "head_url", "name"});
    ReadProfile(form, player);
    m_Store.Save(player);
    return Success();
}

std::string Api::SyncScore(const Form& form) {
    Player player = Authenticate(m_Store, form, {"uid", "total_score", "date_score", "level", "date_time"});
    player.Advance(form.Number("level", 1), form.Number("total_score"));
    m_Store.Save(player);
    m_Store.RaiseDayScore(player.uid, ReadDay(form.Text("date_time")), form.Number("date_score"));
    return Success({{"date_time", form.Text("date_time")}});
}

std::string Api::SyncUpErrorScore(const Form& form) {
    const Player player = Authenticate(m_Store, form, {"uid", "score_list"});
    try {
        const Json list = Json::parse(form.Text("score_list", kLongestList));
        for (const Json& row : list.at("List").get_ref<const Json::array_t&>()) {
            const Json& score = row.at("Socre");
            if (!score.is_number_unsigned() || score.get<std::uint64_t>() > std::numeric_limits<int>::max()) {
                throw Refusal("a score is not valid");
            }
            m_Store.RaiseDayScore(player.uid, ReadDay(row.at("Key")), score);
        }
    } catch (const Json::exception&) {
        throw Refusal("score_list is not valid");
    }
    return Success();
}

// The name, the e-mail address and the friends are signed with the rest, but nothing here needs them kept.
std::string Api::SyncFacebookInfo(const Form& form) {
    Player player = Authenticate(m_Store, form, {"uid", "fb_id", "fb_name", "fb_picture", "fb_email", "fb_friends"});
    LinkSocialAccount(m_Store, player, form.Text("fb_id"));
    player.socialPicture = form.Picture("fb_picture");
    m_Store.Save(player);
    return Success();
}

std::string Api::RankList(const Form& form) {
    // Counted before the snapshot begins, so that the snapshot holds at least that many changes.
    const std::uint64_t changes = m_Changes;
    const ReaderLoan reader = BorrowReader();
    std::string reply;
    reader->InSnapshot([&] {
        Player self = Authenticate(*reader, form, {"uid", "rank_type"});
        const std::string& type = form.Text("rank_type");
        std::shared_ptr<const std::string> rows;
        Standing own;
        if (type == "AllRank") {
            rows = CachedRows(*m_AllTime, changes, 0, [&] { return reader->TopOfAll(); });
            own = reader->StandingInAll(self);
        } else if (type == "WeekRank") {
            const DateTime day = DateTime::FromUnixSeconds(form.Time());
            rows = CachedRows(*m_Week, changes, PlayerStore::WeekOf(day), [&] { return reader->TopOfWeek(day); });
            own = reader->StandingInWeek(self, day);
        } else if (type == "FriendRank") {
            const Ranking friends =
                reader->RankFriends(self, SplitNonEmpty(form.OptionalText("fb_id", kLongestList), ','));
            rows = WriteRows(friends.top);
            own = friends.own;
        } else {
            throw Refusal("rank_type is unknown");
        }
        self.score = own.score;
        // Without points there is no place to show, which the game reads from a rank beyond the list.
        const int rank = self.score > 0 ? own.rank : std::max(own.rank, PlayerStore::kListLength + 1);
        reply = RankReply(*rows, {{"self_rank", RankRow(self, rank)}, {"rank_type", type}});
    });
    return reply;
}

std::shared_ptr<const std::string> Api::CachedRows(CachedList& list, std::uint64_t changes, std::int64_t week,
                                                   const std::function<std::vector<Player>()>& top) {
    const CachedList::Made wanted{changes, week};
    std::unique_lock lock(list.mutex);
    // A reader waits for a list being made that will serve it, and otherwise makes one beside the others.
    const auto isServed = [&] { return list.rows && list.made.Serves(wanted); };
    list.built.wait(lock, [&] { return isServed() || !list.making || !list.making->Serves(wanted); });
    if (isServed()) return list.rows;

    list.making = wanted;
    lock.unlock();
    std::shared_ptr<const std::string> rows;
    std::exception_ptr failure;
    try {
        rows = WriteRows(top());
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    if (rows && !isServed()) {
        list.rows = rows;
        list.made = wanted;
    }
    if (list.making == wanted) list.making.reset();
    list.built.notify_all();
    if (failure) std::rethrow_exception(failure);
    return rows;
}

std::string Api::Purchase(const Form& form) {
    const Player player = Authenticate(m_Store, form,
                                       {"uid", "product_id", "product_name", "transaction_id", "price", "coin", "hint",
                                        "bullseye", "rocket", "remove_ad", "platform", "currency"});
    m_Store.AddPurchase(player.uid, {form.Text("transaction_id"), form.Text("product_id"), form.Price("price"),
                                     form.Text("currency"), form.Text("platform")});
    return Success();
}

std::string Api::Revenue(const Form& form) {
    const ReaderLoan reader = BorrowReader();
    const std::string revenue = fmt::format("{:.2f}", reader->Revenue(Authenticate(*reader, form, {"uid"}).uid));
    return Write({{"status", "0"}, {"revenue", revenue}, {"weighting_revenue", revenue}});
}

}  // namespace lumi::server
