#pragma once

#include <map>
#include <string>

#include "data/net/Replies.h"
#include "engine/core/Callback.h"
#include "engine/motion/Routine.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

/// The client of the game's server. Nothing is sent without a network, and what needs a login logs in first. A login
/// shows in the player's state, a rank list arrives as `UI_EVENT_REFRESH_RANKLIST`, and uploads report nothing back.
class NetModule : public Singleton<NetModule> {
public:
    bool IsLogin() const { return m_IsLogin; }

    /// Unless forced, does nothing when offline or logged in already. The callback runs only after a success.
    void Login(Action callback = {}, bool forceLogin = false);

    void UploadNameHeadUrl();
    void UploadScore();
    /// Sends the days' points that the server has not confirmed.
    void UploadNoSyncDateScore();
    void UploadFacebookInfo(const std::string& id, const std::string& name, const std::string& picture,
                            const std::string& email, const std::string& friends);
    void UploadInAppPurchase(const std::string& productId, const std::string& productName,
                             const std::string& transactionId, const std::string& price, int coin, int hint,
                             int bullseye, int rocket, int removeAd, const std::string& platform,
                             const std::string& currency);

    /// Lists are answered from memory until five minutes after the last one came.
    void LoadRankList(RankType type);
    /// Forgets the friends' list, after a social login or logout.
    void UpdateFBStatus();

    /// Reports to analytics what the player has brought in, at most once a day.
    void GetUserRevenue();

private:
    /// True when the player is logged in. Otherwise starts a login, when the network is there, that runs `again` once
    /// it succeeds, and gives false: the caller then waits for that second call.
    bool LoggedInOrLogIn(Action again);
    std::string LoginId();
    void OnLogin(const std::string& reply, const Action& callback);
    void OnRankList(const std::string& reply);
    Routine ExpireRankLists();

    bool m_IsLogin = false;
    /// For a player who has none stored yet.
    std::string m_NewLoginId;
    std::map<std::string, RankListData> m_RankListDataCacheTable;
    RoutineHandle m_RankListDataCacheTimer;
};

}  // namespace lumi
