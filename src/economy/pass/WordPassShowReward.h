#pragma once

#include "data/records/WordPassInfo.h"
#include "engine/scene/Placed.h"

namespace lumi {

class ButtonTouchEffect;
class Text;

/// The bubble that tells what a locked cell of the word pass holds, with a way to buy the pass on the paid track.
class WordPassShowReward : public Component {
public:
    /// A second tap on the same cell closes it; taps while it grows or shrinks are ignored.
    void Show(const PassRewardMessage& message, bool isPass, Vector2 position);
    void Hide();

    Ref<Node> m_Rect;
    Ref<Text> m_TitleText;
    Ref<Node> m_BuyObj;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<Node> m_Coin;
    Ref<Text> m_CoinText;
    Ref<Node> m_Hint;
    Ref<Text> m_HintText;
    Ref<Node> m_Bullseye;
    Ref<Text> m_BullseyeText;
    Ref<Node> m_Rocket;
    Ref<Text> m_RocketText;
    Vector2 m_CurPos{0};
    bool m_IsPlayAni = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickBuyBtn();
    void HideBuyObj();
    void AnimationDone() { m_IsPlayAni = false; }
    void Hidden();
};

/// The bubble, hidden, with its tail at its pivot.
Placed<WordPassShowReward> MakeWordPassShowReward(const NodeRef& parent, std::string name);

}  // namespace lumi
