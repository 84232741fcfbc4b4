#pragma once

#include "data/records/GameReward.h"
#include "engine/scene/Placed.h"

namespace lumi {

class ButtonTouchEffect;
class GridLayout;
class Image;
class Text;

/// The pop-up that shows what a claim of the word pass gave, until it is collected.
class WordPassShowGetReward : public Component {
public:
    void Show(const GameRewardList& rewardList, Action callback);
    void OnCollectBtnClick();

    Ref<Node> m_Rect;
    Ref<Image> m_BgImage;
    Ref<Node> m_Coin;
    Ref<Node> m_Hint;
    Ref<Node> m_Bullseye;
    Ref<Node> m_Rocket;
    Ref<ButtonTouchEffect> m_CollectBtn;
    Ref<GridLayout> m_GroupLayoutGroup;
    Ref<Node> m_RewardContent;
    /// Runs once, on collect.
    Action m_Callback;

protected:
    void Start() override;

private:
    void HideGroups();
};

Placed<WordPassShowGetReward> MakeWordPassShowGetReward(const NodeRef& parent, std::string name);

}  // namespace lumi
