#pragma once

#include <array>
#include <vector>

#include "data/records/GameReward.h"
#include "engine/scene/Placed.h"

namespace lumi {

class Animator;
class Image;
class Text;

/// One reward icon of a day of the sign-in, as the template fills it. Any part but the rectangle and its text may be
/// absent.
struct RewardItem {
    /// What the icon shows now.
    GameRewardInfo m_RewardInfo;
    Ref<Node> m_Rect;
    Ref<Text> m_NumText;
    /// Where the icon flies when claimed, in the reward area.
    Vector2 m_TargetAnchoredPos{0, 90};
    float m_TargetScale = 2;
    Ref<Animator> m_Ani;
    Ref<Node> m_Particle;
    Ref<Node> m_Light;
    /// The faces a box opens into, by `GameRewardType` from coin to rocket.
    std::array<Ref<Image>, 4> m_GiftList;
};

/// The reward icons of one day of the sign-in.
class SignInReward : public Component {
public:
    /// Pairs icons and rewards up to the smaller count; the icons of today's unclaimed day come alive.
    void ShowReward(const GameRewardList& rewards, bool canSignIn);
    /// Flies the icons into the reward area, opening boxes into what they held, then runs the action.
    void PlayRewardAni(const GameRewardList& rewards, const NodeRef& rewardContent, Action completeAction);

    std::vector<RewardItem> m_RewardItemList;
};

}  // namespace lumi
