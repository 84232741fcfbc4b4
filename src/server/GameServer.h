#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace lumi::server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    std::filesystem::path database;
    std::string salt;
    /// With both of these PEM files the server speaks HTTPS.
    std::filesystem::path certificate;
    std::filesystem::path key;
    /// What the consent endpoint tells every player: that they must be asked.
    bool consentRegion = false;
    /// When set, the files "head_<n>.png" in it stand in for the pictures of a social network.
    std::filesystem::path standInPictures;
    /// The most whole requests served at once; a worker is made for each as it comes, up to this, and kept. Requests
    /// are gathered apart from them, however many connections there are.
    int threads = 32;
    /// How long a request may take to arrive whole, from its connection.
    std::chrono::milliseconds requestTime{10'000};
};

/// The game's server: logins, uploads, rank lists and the consent check over HTTP. It serves on threads of its own
/// from its construction, which throws when it cannot open its database or listen, to its destruction.
class GameServer {
public:
    explicit GameServer(const ServerOptions& options);
    ~GameServer();

    /// What the names of the endpoints are appended to, such as "http://127.0.0.1:40123/www/lumivane/".
    std::string BaseUrl() const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};

}  // namespace lumi::server
