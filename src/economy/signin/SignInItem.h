#pragma once

#include "data/records/GameReward.h"
#include "engine/scene/Placed.h"

namespace lumi {

class SignInReward;
class Text;

/// One day of the weekly sign-in: its title, its rewards, and whether it is today's or signed.
class SignInItem : public Component {
public:
    void Init(int index, bool isSigned, bool isToday);
    void SignIn(const GameRewardList& rewards, const NodeRef& rewardContent, Action completeAction);

    Ref<Text> m_TitleText;
    Ref<SignInReward> m_SignInReward;
    Ref<Node> m_TodayObj;
    Ref<Node> m_SignedObj;
};

}  // namespace lumi
