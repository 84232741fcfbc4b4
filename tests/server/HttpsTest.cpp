#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <memory>

#include "server/GameServer.h"
#include "support/Certificate.h"
#include "support/Loopback.h"
#include "support/TempFolder.h"

namespace lumi::server {
namespace {

int PortOf(const std::string& baseUrl) {
    return std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1));
}

/// A TCP connection to the server, or -1.
int Connection(int port) {
    const int connection = ConnectToLoopback(port);
    if (connection < 0) ADD_FAILURE() << "cannot reach the server";
    return connection;
}

/// Whether a handshake at exactly this version, offering only these suites, is taken. The client itself allows
/// anything, so that whatever is refused is refused by the server.
bool Connects(int port, int version, const char* suites) {
    const ContextPointer context(SSL_CTX_new(TLS_client_method()));
    SSL_CTX_set_security_level(context.get(), 0);
    SSL_CTX_set_min_proto_version(context.get(), version);
    SSL_CTX_set_max_proto_version(context.get(), version);
    const bool isOffered = version == TLS1_3_VERSION ? SSL_CTX_set_ciphersuites(context.get(), suites)
                                                     : SSL_CTX_set_cipher_list(context.get(), suites);
    EXPECT_TRUE(isOffered) << suites;

    const int connection = Connection(port);
    if (connection < 0) return false;
    const SslPointer ssl(SSL_new(context.get()));
    SSL_set_fd(ssl.get(), connection);
    const bool isTaken = SSL_connect(ssl.get()) == 1;
    if (isTaken) SSL_shutdown(ssl.get());
    close(connection);
    return isTaken;
}

TEST(Https, PlainHttpIsServedOnLoopbackAlone) {
    const TempFolder folder;
    // None of these needs a name looked up, so nothing leaves this machine even when the check is wrong.
    for (const char* host : {"0.0.0.0", "", "::", "192.0.2.7"}) {
        const auto database = folder.Path() / "players.db";
        EXPECT_THAT([&] { GameServer({.host = host, .database = database}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("--certificate and --key")))
            << host;
        EXPECT_FALSE(exists(database)) << "nothing starts: " << host;
    }
    for (const char* host : {"127.0.0.1", "127.0.0.2", "localhost"}) {
        EXPECT_NO_THROW(GameServer({.host = host, .database = folder.Path() / "players.db"})) << host;
    }
}

// The salt is all that keeps strangers out, so beyond this machine the source's own or none will not do. The addresses
// are of no machine here, so that even a server that failed to refuse could not listen on them.
TEST(Https, OffLoopbackTheServerStartsOnlyWithASaltOfItsOwn) {
    const Certificate certificate;
    const auto database = certificate.folder.Path() / "players.db";
    for (const char* salt : {"", "lantern"}) {
        for (const char* host : {"192.0.2.7", "2001:db8::7"}) {
            const ServerOptions options{.host = host,
                                        .database = database,
                                        .salt = salt,
                                        .certificate = certificate.file,
                                        .key = certificate.keyFile};
            EXPECT_THAT([&] { GameServer{options}; },
                        testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                            testing::HasSubstr("LUMIVANE_SALT"), testing::Not(testing::HasSubstr("\n")))))
                << host << " with \"" << salt << "\"";
            EXPECT_FALSE(exists(database)) << "nothing starts";
        }
    }
    // The game's own server keeps the salt every copy of the game has.
    for (const char* salt : {"", "lantern"}) {
        EXPECT_NO_THROW(GameServer({.database = database, .salt = salt})) << salt;
    }
}

TEST(Https, OnlyForwardSecretSuitesThatAuthenticateWhatTheyCarryAreAgreedOn) {
    const Certificate certificate;
    const GameServer server({.database = certificate.folder.Path() / "players.db",
                             .certificate = certificate.file,
                             .key = certificate.keyFile});
    ASSERT_THAT(server.BaseUrl(), testing::StartsWith("https://127.0.0.1:"));
    const int port = PortOf(server.BaseUrl());

    struct Case {
        int version;
        const char* suites;
        bool isTaken;
    };
    const Case cases[] = {
        {TLS1_2_VERSION, "ECDHE-RSA-AES128-GCM-SHA256", true},
        {TLS1_2_VERSION, "ECDHE-RSA-AES256-GCM-SHA384", true},
        {TLS1_2_VERSION, "ECDHE-RSA-CHACHA20-POLY1305", true},
        {TLS1_3_VERSION, "TLS_AES_128_GCM_SHA256", true},
        {TLS1_3_VERSION, "TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256", true},
        // No forward secrecy, or ciphers that leave what they carry to a separate check.
        {TLS1_2_VERSION, "AES128-SHA", false},
        {TLS1_2_VERSION, "AES256-GCM-SHA384", false},
        {TLS1_2_VERSION, "AES128-SHA256", false},
        {TLS1_2_VERSION, "ECDHE-RSA-AES128-SHA", false},
        {TLS1_2_VERSION, "ECDHE-RSA-AES256-SHA384", false},
        {TLS1_1_VERSION, "ALL", false},
        {TLS1_VERSION, "ALL", false},
    };
    for (const auto& [version, suites, isTaken] : cases) {
        EXPECT_EQ(Connects(port, version, suites), isTaken) << std::hex << version << " " << suites;
    }
}

// Through TLS too a request must arrive whole within its time, from the start of the handshake on.
TEST(Https, ARequestIsServedWhileThoseThatStallAreCutOffAtTheirTime) {
    using std::chrono::milliseconds;
    const Certificate certificate;
    const GameServer server({.database = certificate.folder.Path() / "players.db",
                             .certificate = certificate.file,
                             .key = certificate.keyFile,
                             .requestTime = milliseconds(1000)});
    const int port = PortOf(server.BaseUrl());
    const auto start = std::chrono::steady_clock::now();

    // One never begins its handshake; one stops in the middle of its request.
    const int silent = Connection(port);
    const int halfway = Connection(port);
    const ContextPointer context(SSL_CTX_new(TLS_client_method()));
    const SslPointer ssl(SSL_new(context.get()));
    SSL_set_fd(ssl.get(), halfway);
    ASSERT_EQ(SSL_connect(ssl.get()), 1);
    const std::string begun = "GET /getconfig/pubvendors HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    SSL_write(ssl.get(), begun.data(), static_cast<int>(begun.size()));

    httplib::SSLClient client("127.0.0.1", port);
    client.enable_server_certificate_verification(false);
    const auto result = client.Get("/getconfig/pubvendors");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, R"({"is_request_in_eea_or_unknown":false})");

    std::array<char, 256> buffer{};
    EXPECT_LE(recv(silent, buffer.data(), buffer.size(), 0), 0) << "the silent one is closed";
    std::string answer;
    for (int size = 0; (size = SSL_read(ssl.get(), buffer.data(), buffer.size())) > 0;)
        answer.append(buffer.data(), size);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 400")) << "the halfway one is refused";
    EXPECT_LT(std::chrono::steady_clock::now() - start, milliseconds(2500)) << "both at their time, not at 5 s";
    close(silent);
    close(halfway);
}

}  // namespace
}  // namespace lumi::server
