/*
 * Fetches rank lists and keeps them in memory by type. LoadRankList answers from that table or
 * posts a request, whose reply OnRankList raises as an event and stores. One timer serves the
 * whole table and empties it at once.
 */
#include "data/net/NetModule.h"

#include <fmt/format.h>

#include "data/net/ServerCalls.h"
#include "frame/bus/EventManager.h"
#include "frame/game/GameManager.h"

namespace lumi {
namespace {

constexpr auto kRankListEndpoint = "api_rank_list.php";
constexpr float kRankListSeconds = 300;

using net::FindSocial;
using net::Logged;
using net::PlayerForm;
using net::Post;

}  // namespace

void NetModule::LoadRankList(RankType type) {
    if (!LoggedInOrLogIn({this, [this, type] { LoadRankList(type); }})) return;
    if (const auto cached = m_RankListDataCacheTable.find(NameOf(type)); cached != m_RankListDataCacheTable.end()) {
        return Raise(EventName::UI_EVENT_REFRESH_RANKLIST, cached->second);
    }

    SignedForm form = PlayerForm().Add("rank_type", NameOf(type));
    if (const std::string* friends = FindSocial("fb_friends_id"); friends && type == RankType::FriendRank) {
        const std::string* ownId = FindSocial("fb_id");
        // The player's own id is added to the friends' ids: friends "12,34" and own id "56" give
        // "12,34,56".
        form.Add("fb_id", (friends->empty() ? "" : *friends + ",") + (ownId ? *ownId : ""));
    }
    Post(kRankListEndpoint, form.SignedOver({"uid", "rank_type"}),
         Logged(fmt::format("NetMoudle-LoadRankList-{}:", NameOf(type)), {this, &NetModule::OnRankList}),
         Logged("NetError-LoadRankList : "))
        .Start();
}

void NetModule::OnRankList(const std::string& reply) {
    const auto list = RankListData::Parse(reply);
    // An unreadable reply raises no event and stores nothing, so the next call asks the server
    // again.
    if (!list) return;
    Raise(EventName::UI_EVENT_REFRESH_RANKLIST, *list);
    // The key comes from the reply, so it must equal NameOf(type) for LoadRankList to find the
    // list.
    m_RankListDataCacheTable.emplace(list->rank_type, *list);
    // Without this stop the older timer would clear the new list too early.
    m_RankListDataCacheTimer.Stop();
    m_RankListDataCacheTimer = GameManager::Instance()->StartRoutine(ExpireRankLists());
}

Routine NetModule::ExpireRankLists() {
    co_await Seconds(kRankListSeconds);
    m_RankListDataCacheTable.clear();
}

void NetModule::UpdateFBStatus() {
    m_RankListDataCacheTable.erase(NameOf(RankType::FriendRank));
}

}  // namespace lumi
