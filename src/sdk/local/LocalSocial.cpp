/*
 * Plays a social network with one account per save. Requests go through Answer, so their callbacks
 * run later, and reports go to the "social" file. A login is a row in m_Logins, which IsLoggedIn,
 * LogOut and QueryGraph go by, while m_Account keeps the account id through logouts.
 */
#include "sdk/local/LocalSocial.h"

#include <nlohmann/json.hpp>

#include "engine/core/Md5.h"
#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "sdk/Settings.h"
#include "sdk/local/Sheet.h"

namespace lumi {
namespace {

/// Account ids have nine digits, which the server's stand-in pictures take.
constexpr std::uint64_t kLeastAccount = 100'000'000;
// The remainder runs from 0 to 899,999,999, so ids run from 100,000,000 to 999,999,999.
constexpr std::uint64_t kAccounts = 900'000'000;
constexpr char kTestProfile[] = R"({
    "name": "Robin Tester", "email": "robin@lumivane.example",
    "picture": {"data": {"url": "small.png"}},
    "friends": {"data": [{"id": "1001", "name": "Ada"}, {"id": "1002", "name": "Bram"},
                         {"id": "1003", "name": "Cleo"}, {"id": "1004", "name": "Dev"}]}})";

}  // namespace

LocalSocial::LocalSocial() : LocalEventReporter("social"), m_Logins("social", 1), m_Account("social_account", 1) {}

// Made from what sets this save apart from any other, once, and kept beside it as a network keeps its accounts.
std::string LocalSocial::AccountId() {
    if (!m_Account.All().empty()) return m_Account.All().front().front();
    // If the ledger did not keep the row, the id made earlier still serves for as long as this
    // object lives.
    if (m_NewAccountId.empty()) {
        const std::string made = Md5(ThisDevice().uniqueId + Resources::PlayerFile("").string() + UtcNow().ToString());
        // Fifteen hex digits are 60 bits, which fit the 64-bit result of stoull.
        m_NewAccountId = std::to_string(kLeastAccount + std::stoull(made.substr(0, 15), nullptr, 16) % kAccounts);
        m_Account.Replace({{m_NewAccountId}});
    }
    return m_NewAccountId;
}

std::string LocalSocial::AppId() const {
    return Run::Get<Settings>().socialAppId;
}

void LocalSocial::Initialize(Action onDone, Callback<void(bool)> onGameShown) {
    // LogIn calls this callback, so Initialize has to come before it.
    m_OnGameShown = std::move(onGameShown);
    Answer([=, this] {
        // Only the fails flag counts here, not the network. onDone runs either way, so the caller
        // learns the result from IsInitialized.
        m_Initialized = !fails;
        onDone();
    });
}

void LocalSocial::FetchDeferredAppLink(Callback<void(const AppLink&)> onAnswer) {
    Answer([=, this] {
        const std::string link = Reachable() ? Run::Get<Settings>().deepLink : "";
        onAnswer({link, link});
    });
}

void LocalSocial::LogPurchase(double amount, const std::string& currency, const ReportParameters& parameters) {
    ReportParameters values = parameters;
    values.emplace_back("amount", amount);
    Record("purchase", currency, values);
}

void LocalSocial::LogIn(const std::vector<std::string>& /*readPermissions*/, Action onDone) {
    // Both ways out of the sheet end here. The game is told it is visible again first, and the
    // login is settled one latency later. Reachability is checked anew, as it may have changed
    // while the sheet was open. Refusing leaves an earlier login in place.
    const auto finish = [=, this](bool agreed) {
        m_OnGameShown(true);
        Answer([=, this] {
            if (agreed && Reachable()) m_Logins.Replace({Ledger::Row{AccountId()}});
            onDone();
        });
    };
    Answer([=, this] {
        // No sheet opens here, so the game is never told that it was hidden.
        if (!Reachable()) return onDone();
        m_OnGameShown(false);
        Sheet::Open({.name = "StandInLogin",
                     .title = "Log In",
                     .icon = "crown",
                     .heading = "Robin Tester",
                     .body = "A test account with four friends.\nIt shares its name, picture and e-mail.",
                     .acceptLabel = "CONTINUE",
                     .onAccept = {this, [=] { finish(true); }},
                     .onDismiss = {this, [=] { finish(false); }}});
    });
}

void LocalSocial::QueryGraph(const std::string& /*query*/, Callback<void(const std::string&)> onAnswer) {
    Answer([=, this] {
        // An empty answer stands for failure, and a logged-out player gets the same.
        if (!Reachable() || !IsLoggedIn()) return onAnswer("");
        if (!profile.empty()) return onAnswer(profile);
        nlohmann::json own = nlohmann::json::parse(kTestProfile);
        own["id"] = AccountId();
        onAnswer(own.dump());
    });
}

}  // namespace lumi
