#include "sdk/local/LocalSocial.h"

#include "engine/core/Run.h"
#include "sdk/Settings.h"
#include "sdk/local/Sheet.h"

namespace lumi {
namespace {

constexpr char kAccountId[] = "1000";
constexpr char kTestProfile[] = R"({
    "id": "1000", "name": "Robin Tester", "email": "robin@lumivane.example",
    "picture": {"data": {"url": "small.png"}},
    "friends": {"data": [{"id": "1001", "name": "Ada"}, {"id": "1002", "name": "Bram"},
                         {"id": "1003", "name": "Cleo"}, {"id": "1004", "name": "Dev"}]}})";

}  // namespace

LocalSocial::LocalSocial() : LocalEventReporter("social"), profile(kTestProfile), m_Logins("social", 1) {}

std::string LocalSocial::AppId() const {
    return Run::Get<Settings>().socialAppId;
}

void LocalSocial::Initialize(Action onDone, Callback<void(bool)> onGameShown) {
    m_OnGameShown = std::move(onGameShown);
    Answer([=, this] {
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
    const auto finish = [=, this](bool agreed) {
        m_OnGameShown(true);
        Answer([=, this] {
            if (agreed && Reachable()) m_Logins.Replace({Ledger::Row{kAccountId}});
            onDone();
        });
    };
    Answer([=, this] {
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
    Answer([=, this] { onAnswer(Reachable() && IsLoggedIn() ? profile : ""); });
}

}  // namespace lumi
