/*
 * Plays the game for a while and checks what leaves it: which addresses it tries to reach, and
 * whether configured keys show up in its log or reports. Replacements for connect and getaddrinfo
 * note each destination in one shared, locked list and pass the call on to the system. Noting
 * happens only while recording is switched on, so a test turns it on, plays, quits the game, and
 * then takes the list.
 */
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>

#include <mutex>
#include <sstream>

#include "engine/core/Log.h"
#include "frame/dialogs/UIManager.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsWrapper.h"

// The test binary stands between the game and the system's sockets, so that a test can see every address that the
// game, its libraries and its local server try to reach.

namespace {

// Calls can come from several threads, so the mutex guards both the flag and the list.
struct Reached {
    std::mutex mutex;
    bool recording = false;
    /// "family address", or "name NAME" for a name looked up.
    std::vector<std::string> places;
};

// Built on first use, so a connection made while other statics are still being initialised finds
// it ready.
Reached& TheReached() {
    static Reached reached;
    return reached;
}

void Record(std::string place) {
    Reached& reached = TheReached();
    const std::scoped_lock lock(reached.mutex);
    if (reached.recording) reached.places.push_back(std::move(place));
}

// The text made here is what IsLoopback matches against, so the two must change together. A
// missing address or an unfamiliar family gets a description that does not pass for loopback.
std::string Describe(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (!address) return "none";
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
        return std::string("inet ") + text;
    }
    if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
        return std::string("inet6 ") + text;
    }
    return address->sa_family == AF_UNIX ? "unix" : "family " + std::to_string(address->sa_family);
}

}  // namespace

// Defined in the executable, this is found ahead of the C library's function of the same name,
// also by shared libraries.
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    using Connect = int (*)(int, const sockaddr*, socklen_t);
    // RTLD_NEXT finds the next definition after this one, the system's own; a plain call to
    // connect would come straight back here.
    static const auto next = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
    // Noted before the call is made, so an attempt that fails counts too.
    Record(Describe(address));
    return next(socket, address, length);
}

extern "C" int getaddrinfo(const char* name, const char* service, const addrinfo* hints, addrinfo** found) {
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    Record(std::string("name ") + (name ? name : ""));
    return next(name, service, hints, found);
}

namespace lumi {
namespace {

bool IsLoopback(std::string_view place) {
    return place == "unix" || place.starts_with("inet 127.") || place == "inet6 ::1" ||
           place.starts_with("inet6 ::ffff:127.") || place == "name localhost" || place.starts_with("name 127.") ||
           place == "name ::1";
}

struct PrivacyTest : ServicesTest {
    /// Starts a player who watches a video, opens the offerwall and the rank lists, and comes back another day.
    void PlayAWhile() {
        StartAtLevel(61);
        ASSERT_TRUE(WaitUntil([] { return AdsWrapper::Instance()->IsRewardAdReady(); }));
        UIManager::Instance().ShowUI("Prefabs/FreeCoinsPanel");
        Tap("WatchButton", 5);
        Tap("OffersButton", 1);
        Tap("DismissButton", 1);
        Quit();
        // The clock moves on while no game is running, so the second start falls on the next day.
        options.now = options.now.AddDays(1);
        StartAtLevel(61);
        Wait(5);
        Quit();
    }
};

TEST_F(PrivacyTest, WithTheDefaultSettingsTheGameReachesNothingBeyondThisMachine) {
    {
        // The lock is released before play begins: Record takes the same mutex, and holding it
        // here would block the first connection for good.
        const std::scoped_lock lock(TheReached().mutex);
        TheReached().recording = true;
    }
    PlayAWhile();
    const std::scoped_lock lock(TheReached().mutex);
    TheReached().recording = false;
    const std::vector<std::string> places = std::exchange(TheReached().places, {});
    // The game's own server on loopback is asked all along.
    EXPECT_THAT(places, testing::Contains(testing::StartsWith("inet 127.")));
    // An empty list would pass this loop, which is why a loopback connection must have been seen
    // first.
    for (const std::string& place : places) EXPECT_TRUE(IsLoopback(place)) << place;
}

TEST_F(PrivacyTest, KeysAndTheSaltAreNeverLoggedNorReported) {
    const std::string secrets[] = {"ads-key-5e3f0c", "ANALYTICSKEY0042ZZ", "offerwall-key-91d2", "salt-c0ffee77"};
    options.settings.adsKey = secrets[0];
    options.settings.analyticsKey = secrets[1];
    options.settings.offerwallKey = secrets[2];
    options.settings.salt = secrets[3];

    // Every line at every level.
    Log("Listening to the log");
    // spdlog::get returns null for a name that is not registered, hence the line logged before it.
    const std::shared_ptr<spdlog::logger> logger = spdlog::get("lumivane");
    ASSERT_TRUE(logger);
    std::ostringstream logged;
    const auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
    const spdlog::level::level_enum level = logger->level();
    logger->sinks().push_back(sink);
    logger->set_level(spdlog::level::debug);
    PlayAWhile();
    // The sink writes into a local stream, so it has to leave the shared logger before the test
    // ends. It was added last, so pop_back removes that one.
    logger->sinks().pop_back();
    logger->set_level(level);

    // A line known to come from watching the video must be present; without it, an empty log would
    // pass the search for secrets.
    std::string everything = logged.str();
    EXPECT_THAT(everything, testing::HasSubstr("ALAdsImpl ShowRewardedVideo"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path() / "reports")) {
        std::ifstream file(entry.path());
        everything.append(std::istreambuf_iterator<char>(file), {});
    }
    for (const std::string& secret : secrets) EXPECT_THAT(everything, testing::Not(testing::HasSubstr(secret)));
}

}  // namespace
}  // namespace lumi
