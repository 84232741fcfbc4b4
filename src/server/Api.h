#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Form.h"
#include "server/PlayerStore.h"

namespace lumi::server {

/// What the endpoints do: each takes a form and gives its JSON reply, or throws a `Refusal` and changes nothing.
/// Days and weeks are those of the sender's signed time, so that they agree with what the sender's screen adds up.
/// Any thread may call.
class Api {
public:
    using Endpoint = std::string (Api::*)(const Form&);

    Api(const std::filesystem::path& database, std::string salt);
    ~Api();

    /// Runs an endpoint that writes in one transaction, one at a time; those that only read run side by side, each
    /// on a snapshot of its own.
    std::string Serve(Endpoint endpoint, const Form& form);

    std::string Login(const Form& form);
    std::string Upload(const Form& form);
    std::string RankList(const Form& form);
    std::string Purchase(const Form& form);
    std::string Revenue(const Form& form);

    /// The reply with the error status.
    static std::string Failure(std::string_view message);

private:
    struct ReaderLoan;
    struct CachedList;

    /// A store that only reads, for this thread until the loan ends.
    ReaderLoan BorrowReader();
    /// The rows of the all-time list, or of a week's, as sent: made by `top` once after each change, and kept.
    static std::shared_ptr<const std::string> CachedRows(CachedList& list, std::uint64_t changes, std::int64_t week,
                                                         const std::function<std::vector<Player>()>& top);

    /// The sender, once the signature over those fields is found good.
    Player Authenticate(PlayerStore& store, const Form& form, std::initializer_list<const char*> signedFields);

    std::string SyncNameHeadUrl(const Form& form);
    std::string SyncScore(const Form& form);
    std::string SyncUpErrorScore(const Form& form);
    std::string SyncFacebookInfo(const Form& form);

    std::filesystem::path m_Database;
    /// The one store that writes, held by one endpoint at a time.
    PlayerStore m_Store;
    std::mutex m_Mutex;
    /// Counts the transactions that `m_Store` committed.
    std::atomic<std::uint64_t> m_Changes = 0;
    std::string m_Salt;

    std::mutex m_ReadersMutex;
    std::condition_variable m_ReaderReturned;
    std::vector<std::unique_ptr<PlayerStore>> m_IdleReaders;
    int m_ReaderCount = 0;
    std::unique_ptr<CachedList> m_AllTime;
    std::unique_ptr<CachedList> m_Week;
};

}  // namespace lumi::server
