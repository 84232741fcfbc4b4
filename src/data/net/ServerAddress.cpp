/*
 * Settles the run's server and keeps its address in the ChosenServer that Run holds. ChooseServer
 * fills that record, and ServerUrl and ServerOrigin read it, so it has to run before them.
 */
#include "data/net/ServerAddress.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/platform/Http.h"
#include "engine/platform/Sqlite.h"
#include "sdk/Settings.h"
#include "server/GameServer.h"

namespace lumi {
namespace {

// Holds the local server beside its address, so that the server lives as long as the record; local
// stays empty when the settings name a server.
struct ChosenServer {
    std::string url;
    std::optional<server::GameServer> local;
};

void StartLocalServer(ChosenServer& chosen, const Settings& settings) {
    const server::ServerOptions options{.database = Resources::PlayerFile("server.db"),
                                        .salt = settings.salt,
                                        .consentRegion = settings.consentRegion,
                                        .standInPictures = Resources::GameFile("Textures/head")};
    try {
        chosen.local.emplace(options);
    } catch (const SqliteError& error) {
        // Damage alone is answered with a new database. Other errors go on to the caller, so that
        // a file which is merely out of reach is not set aside.
        if (!error.IsDamage()) throw;
        Sqlite::SetAside(options.database);  // The next login tells a new one of the player's progress.
        chosen.local.emplace(options);
    }
    chosen.url = chosen.local->BaseUrl();
}

}  // namespace

void ChooseServer() {
    const Settings& settings = Run::Get<Settings>();
    ChosenServer& chosen = Run::Get<ChosenServer>();
    if (settings.serverUrl.empty()) {
        try {
            // A failure leaves the address empty, which the rest of the run takes as having no
            // server.
            StartLocalServer(chosen, settings);
        } catch (const std::runtime_error& error) {
            LogWarning("Playing without rank lists, since their server cannot start: {}", error.what());
        }
    } else if (IsSafeServerUrl(settings.serverUrl)) {
        // Endpoint names are appended as they are, so the address has to end with a slash.
        chosen.url = settings.serverUrl + (settings.serverUrl.ends_with('/') ? "" : "/");
    } else {
        throw std::runtime_error("The setting server_url must begin with https://, or with http:// for this machine.");
    }
}

const std::string& ServerUrl() {
    return Run::Get<ChosenServer>().url;
}

std::string ServerOrigin() {
    constexpr std::size_t kInsideHost = std::string_view("https://").size();
    return ServerUrl().substr(0, ServerUrl().find('/', kInsideHost));
}

bool IsSafeServerUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    return lower.starts_with("https://") || (lower.starts_with("http://") && IsLoopback(url));
}

}  // namespace lumi
