#pragma once

#include <vector>

#include "data/net/Replies.h"
#include "engine/scene/Component.h"

namespace lumi {

class CircularScrollRect;
class RankListPageCell;
struct EventInfo;

/// One tab of the rank lists: asks the server once, on its first frame, and shows up to 200 rows and the player's
/// own place. Until a list comes the spinner turns; a list with nobody on it says so.
class RankListPage : public Component {
public:
    Ref<CircularScrollRect> m_RankScrollRect;
    Ref<RankListPageCell> m_SelfRank;
    Ref<Node> m_Loading;
    Ref<Node> m_Empty;
    RankType m_RankType = RankType::AllRank;
    std::vector<RankData> m_RankList;

protected:
    void Start() override;

private:
    void RecvRefreshRankList(const EventInfo& info);
    void RefreshItem(Node& cell, int index);
    int ShownCount() const;
};

}  // namespace lumi
