/*
 * Reads the options, starts the server and holds the main thread until SIGINT or SIGTERM arrives.
 * An exception on the way is printed to stderr and gives exit code 1.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "sdk/Settings.h"
#include "server/ConnectionLoop.h"
#include "server/GameServer.h"

namespace {

constexpr int kDefaultPort = 8470;

/// Blocks the signals that end the program, in this thread and in those started later, so that they can be awaited.
sigset_t HoldStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    // These values stand for whatever the command line leaves out; the salt is looked for in
    // LUMIVANE_SALT before it falls back to this one.
    lumi::server::ServerOptions options{
        .port = kDefaultPort, .database = "lumivane-server.db", .salt = lumi::Settings().salt};

    CLI::App app("Lumivane's server. Games whose setting server_url names it share their rank lists.");
    app.option_defaults()->always_capture_default();
    app.add_option("--address", options.host, "The address to listen on");
    app.add_option("--port", options.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--database", options.database, "The SQLite file, made when missing");
    app.add_option("--salt", options.salt,
                   "The same as the games' setting salt; in LUMIVANE_SALT, the other users do not see it")
        ->envname("LUMIVANE_SALT");
    auto* certificate = app.add_option("--certificate", options.certificate, "A PEM certificate, for HTTPS");
    auto* key = app.add_option("--key", options.key, "Its private key");
    // Each needs the other, so one given alone is a parse error.
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_flag("--consent-region", options.consentRegion, "Have every player asked for consent to personalised ads");
    // Returns from main by itself on a parse error or after --help.
    CLI11_PARSE(app, argc, argv);

    try {
        lumi::server::ConnectionLoop::RaiseDescriptorLimit();
        // Has to come before the server is made: threads inherit the mask, and one with these
        // signals unblocked could take the signal and end the process before sigwait sees it.
        const sigset_t stopSignals = HoldStopSignals();
        const lumi::server::GameServer server(options);
        fmt::print("Serving {}\n", server.BaseUrl());
        // Output to a pipe or file is buffered, and without the flush the address could stay
        // unseen for as long as the server runs.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumivane-server: {}\n", error.what());
        return 1;
    }
}
