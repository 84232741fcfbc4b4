#include "server/GameServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/ssl.h>

#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "sdk/Settings.h"
#include "server/Api.h"
#include "server/ConnectionLoop.h"

namespace lumi::server {
namespace {

constexpr auto kBasePath = "/www/lumivane/";
constexpr auto kConsentPath = "/getconfig/pubvendors";
constexpr auto kPicturePath = R"(/(\d{1,9})/picture)";
constexpr int kStandInPictures = 19;
constexpr auto kJsonType = "application/json";
constexpr std::size_t kLargestRequest = 64 * 1024;
constexpr int kNotFound = 404;
constexpr int kInternalError = 500;
/// With TLS 1.2, only suites whose keys are forgotten after each connection and whose ciphers authenticate what they
/// carry. TLS 1.3 offers nothing else.
constexpr auto kSuites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

constexpr std::pair<const char*, Api::Endpoint> kEndpoints[] = {
    {"api_login.php", &Api::Login},       {"api_upload.php", &Api::Upload},    {"api_rank_list.php", &Api::RankList},
    {"api_purchase.php", &Api::Purchase}, {"user_revenue.php", &Api::Revenue},
};

/// An address of this machine alone: 127.0.0.0/8, ::1 or localhost.
bool IsLoopbackHost(const std::string& host) {
    in_addr ipv4{};
    in6_addr ipv6{};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return (ntohl(ipv4.s_addr) >> 24) == 127;
    if (inet_pton(AF_INET6, host.c_str(), &ipv6) == 1) return IN6_IS_ADDR_LOOPBACK(&ipv6);
    return host == "localhost";
}

/// A request carries what logs its player in, so it travels in the clear only on this machine. Beyond it, the salt
/// is what keeps strangers out, so it must be one that the source and `--help` do not show.
const ServerOptions& Checked(const ServerOptions& options) {
    if (IsLoopbackHost(options.host)) return options;
    const std::string where = options.host.empty() ? "every address" : options.host;
    if (options.certificate.empty()) {
        throw std::runtime_error(fmt::format(
            "Plain HTTP is served on a loopback address alone, not on {}: give --certificate and --key for HTTPS.",
            where));
    }
    if (options.salt.empty() || options.salt == Settings().salt) {
        throw std::runtime_error(fmt::format(
            "On {} the server needs a salt of its own: set LUMIVANE_SALT to what the players' salt setting holds.",
            where));
    }
    return options;
}

/// The HTTP library as the server uses it: routes, and one request read from a stream and answered there. The
/// connections are the `ConnectionLoop`'s.
class Router : public httplib::Server {
public:
    bool Serve(httplib::Stream& stream) {
        bool isClosed = false;
        return process_request(stream, true, isClosed, nullptr);
    }

    /// The socket that binding made, which is the caller's from then on.
    int TakeListening() { return svr_sock_.exchange(INVALID_SOCKET); }
};

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

TlsContext MakeTls(const ServerOptions& options) {
    if (options.certificate.empty()) return {nullptr, SSL_CTX_free};
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_use_certificate_chain_file(context.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), options.key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        throw std::runtime_error("The certificate and its key cannot be used.");
    }
    if (SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_set_cipher_list(context.get(), kSuites) != 1) {
        throw std::runtime_error("The encryption cannot be set up.");
    }
    SSL_CTX_set_options(context.get(), SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_COMPRESSION |
                                           SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
    // A connection waiting for its client keeps no buffers.
    SSL_CTX_set_mode(context.get(), SSL_MODE_RELEASE_BUFFERS);
    return context;
}

/// The library limits only a body whose length is announced, and not what it unpacks to, so it is counted here.
Form ReadForm(const httplib::Request& request, const httplib::ContentReader& reader) {
    if (request.is_multipart_form_data()) throw Refusal("the form must be URL-encoded");
    std::string body;
    const bool isWhole = reader([&](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= kLargestRequest;
    });
    if (!isWhole) throw Refusal("the request is too large or was cut off");

    Form::Fields fields;
    httplib::detail::parse_query_text(body, fields);
    return Form(std::move(fields));
}

/// A refusal travels as a good HTTP reply, since sending the request again would not help.
httplib::Server::HandlerWithContentReader Handler(Api& api, Api::Endpoint endpoint) {
    return [&api, endpoint](const auto& request, auto& response, const auto& reader) {
        try {
            response.set_content(api.Serve(endpoint, ReadForm(request, reader)), kJsonType);
        } catch (const Refusal& refusal) {
            response.set_content(Api::Failure(refusal.what()), kJsonType);
        } catch (const std::exception& error) {
            LogWarning("The server could not serve {}: {}", request.path, error.what());
            response.status = kInternalError;
        }
    };
}

httplib::Server::Handler PictureHandler(const std::filesystem::path& folder) {
    return [folder](const httplib::Request& request, httplib::Response& response) {
        const int number = std::stoi(request.matches[1]) % kStandInPictures;
        std::ifstream file(folder / fmt::format("head_{}.png", number), std::ios::binary);
        response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), "image/png");
        if (!file) response.status = kNotFound;
    };
}

void AddRoutes(httplib::Server& http, Api& api, const ServerOptions& options) {
    for (const auto& [name, endpoint] : kEndpoints) {
        http.Post(std::string(kBasePath) + name, Handler(api, endpoint));
    }
    http.Get(kConsentPath, [inRegion = options.consentRegion](const auto&, auto& response) {
        response.set_content(fmt::format(R"({{"is_request_in_eea_or_unknown":{}}})", inRegion), kJsonType);
    });
    if (!options.standInPictures.empty()) http.Get(kPicturePath, PictureHandler(options.standInPictures));

    // Whatever else is posted is turned away before its body is read.
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const bool isEndpoint = std::ranges::any_of(
            kEndpoints, [&](const auto& entry) { return request.path == std::string(kBasePath) + entry.first; });
        if (request.method == (isEndpoint ? "POST" : "GET")) return httplib::Server::HandlerResponse::Unhandled;
        response.status = kNotFound;
        return httplib::Server::HandlerResponse::Handled;
    });
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty()) response.set_content(Api::Failure("the request was not served"), kJsonType);
    });
}

/// The library's default would let a second server share the port, and take half the players.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct GameServer::State {
    explicit State(const ServerOptions& options) : api(options.database, options.salt), tls(MakeTls(options)) {}

    Api api;
    TlsContext tls;
    Router http;
    std::string origin;
    std::optional<ConnectionLoop> connections;
};

GameServer::GameServer(const ServerOptions& options) : m_State(std::make_unique<State>(Checked(options))) {
    Router& http = m_State->http;
    http.set_socket_options(ReuseAddressOnly);
    http.set_payload_max_length(kLargestRequest);
    AddRoutes(http, m_State->api, options);

    int port = options.port;
    if (port == 0) {
        port = http.bind_to_any_port(options.host);
    } else if (!http.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}, port {}.", options.host, options.port));
    // The library listens with room for only 5 connections not yet accepted. Players connecting at once overflow
    // that, and the overflow is dropped, to be tried again a second or more later.
    const int listening = http.TakeListening();
    listen(listening, SOMAXCONN);

    const bool isIpv6 = options.host.find(':') != std::string::npos;
    m_State->origin = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                                  isIpv6 ? "[" + options.host + "]" : options.host, port);
    m_State->connections.emplace(listening, m_State->tls.get(), ConnectionLimits{.request = options.requestTime},
                                 kLargestRequest, options.threads,
                                 [&http](httplib::Stream& stream) { return http.Serve(stream); });
}

GameServer::~GameServer() = default;

std::string GameServer::BaseUrl() const {
    return m_State->origin + kBasePath;
}

}  // namespace lumi::server
