#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "server/Form.h"
#include "server/PlayerStore.h"

namespace lumi::server {

/// What the endpoints do: each takes a form and gives its JSON reply, or throws a `Refusal` and changes nothing.
/// Days and weeks are those of the sender's signed time, so that they agree with what the sender's screen adds up.
/// Any thread may call.
class Api {
public:
    using Endpoint = std::string (Api::*)(const Form&);

    Api(const std::filesystem::path& database, std::string salt) : m_Store(database), m_Salt(std::move(salt)) {}

    /// Runs one endpoint at a time, each in one transaction.
    std::string Serve(Endpoint endpoint, const Form& form);

    std::string Login(const Form& form);
    std::string Upload(const Form& form);
    std::string RankList(const Form& form);
    std::string Purchase(const Form& form);
    std::string Revenue(const Form& form);

    /// The reply with the error status.
    static std::string Failure(std::string_view message);

private:
    /// The sender, once the signature over those fields is found good.
    Player Authenticate(const Form& form, std::initializer_list<const char*> signedFields);

    std::string SyncNameHeadUrl(const Form& form);
    std::string SyncScore(const Form& form);
    std::string SyncUpErrorScore(const Form& form);
    std::string SyncFacebookInfo(const Form& form);

    PlayerStore m_Store;
    std::string m_Salt;
    std::mutex m_Mutex;
};

}  // namespace lumi::server
