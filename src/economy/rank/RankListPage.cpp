/*
 * Requests one rank list and shows it when the reply arrives as an event. Each reply is merged
 * with the player's data by RankBoard::Build, and the resulting rows are kept in m_RankList. The
 * scroll view then calls RefreshItem with an index whenever a cell needs filling, so that vector
 * must stay in step with the count given to ShowList.
 */
#include "economy/rank/RankListPage.h"

#include "data/database/DBManager.h"
#include "data/net/NetModule.h"
#include "data/player/PlayerDataModule.h"
#include "economy/rank/RankBoard.h"
#include "economy/rank/RankListPageCell.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/scroll/CircularScrollRect.h"
#include "frame/time/TimeUtil.h"
#include "services/social/FacebookLogin.h"

namespace lumi {
namespace {

int OwnScore(RankType type) {
    if (type != RankType::WeekRank) return PlayerDataModule::Instance().IntelligenceNum();
    // The weekly score is looked up in the local database under the date of the current week,
    // reckoned in UTC.
    return DBManager::Instance().QueryDateScore(TimeUtil::GetWeekDate(UtcNow(), "yyyy-MM-dd"));
}

RankBoard::Player Me(RankType type) {
    const PlayerDataModule& player = PlayerDataModule::Instance();
    RankBoard::Player me{
        .uid = player.UID(), .score = OwnScore(type), .name = player.Name(), .headUrl = player.HeadUrl()};
    // Without the setting or a loaded picture, the own row uses the game's head address. With
    // both, it uses the stored social address; if that is absent the value stays empty, and Build
    // leaves the reply's address in place.
    if (PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture) == 0 || !player.FacebookPicture()) {
        me.currentHeadUrl = me.headUrl;
    } else if (const std::string* picture = FacebookLogin::Find(FacebookLogin::KeyFbPicture)) {
        me.currentHeadUrl = *picture;
    }
    me.hasFriendNames = FacebookLogin::Find(FacebookLogin::KeyFbFriendsName) != nullptr;
    me.friends = SocialProfile::Friends(FacebookLogin::FacebookInfo());
    return me;
}

std::string FriendPicture(std::string_view id) {
    return FacebookLogin::PictureAddress(id);
}

}  // namespace

void RankListPage::Start() {
    // Listening starts before the request, so that a quick answer is not missed.
    Listen(EventName::UI_EVENT_REFRESH_RANKLIST, this, &RankListPage::RecvRefreshRankList);
    m_RankList.clear();
    m_RankScrollRect->Init({this, &RankListPage::RefreshItem});
    NetModule::Instance().LoadRankList(m_RankType);
}

void RankListPage::RecvRefreshRankList(const EventInfo& info) {
    const auto* reply = info.Value.TryAs<RankListData>();
    // The event carries the name of its list, and a page of another type hears it too, so a reply
    // for a different tab is ignored.
    if (!reply || reply->rank_type != NameOf(m_RankType)) return;
    m_Loading->SetActive(false);
    RankBoard::Board board = RankBoard::Build(*reply, m_RankType, Me(m_RankType), FriendPicture);
    // Stored before ShowList, since RefreshItem reads the rows from here. Only the rows are moved
    // out; the index and own row of the board are still used below.
    m_RankList = std::move(board.rows);
    m_RankScrollRect->ShowList(ShownCount());
    m_Empty->SetActive(m_RankList.empty());
    // The fixed row is never the last of the list, so its closing line stays off.
    m_SelfRank->Refresh(board.selfIndex, false, board.self);
    m_SelfRank->GetNode().SetActive(true);
}

int RankListPage::ShownCount() const {
    return std::min(static_cast<int>(m_RankList.size()), GameDefine::MaxRankListNum);
}

void RankListPage::RefreshItem(Node& cell, int index) {
    // With 200 rows shown, index 199 is the last one. An index outside the vector makes at()
    // throw.
    cell.Get<RankListPageCell>()->Refresh(index, index + 1 == ShownCount(), m_RankList.at(index));
}

}  // namespace lumi
