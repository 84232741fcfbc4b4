#pragma once

#include "crossword/daily/RewardCardData.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace lumi {

class Button;
class CanvasGroup;
class Image;
class Text;

/// One card of the reward box: dealt face up, turned face down, and opened for one rewarded video. A card pays once;
/// a reward that comes when the card can no longer show it is paid all the same.
class DailyRewardBoxCell : public Component {
public:
    void ControllerBtnEnable(bool State);
    /// Deals the card; a card paid before a game ended comes face up, opened.
    void ShowZMAni(const RewardCardData& Data, bool paid = false);
    void Refresh(const RewardCardData& Data);
    void RefreshZM(bool State, bool IsContent);
    void OnClickCard();

    bool IsOpened() const { return IsShow; }
    const RewardCardData& Data() const { return RewardData; }

    Ref<Image> IconImage;
    Ref<Text> NumText;
    Sprite MoneySprite;
    Sprite RandomHintSprite;
    Sprite CustomHintSprite;
    Sprite RocketHintSprite;
    Ref<Node> ZMPanel;
    Ref<Node> ZMContent;
    Ref<Node> ZMSecret;
    Ref<Node> BMPanel;
    Ref<Button> BMBtn;
    Ref<Node> WatchAds;
    Ref<Button> WatchAdsBtn;
    Ref<Node> LoadAd;
    Ref<Node> NoLoadAd;
    Ref<CanvasGroup> m_CanvasGroup;

protected:
    void Start() override;

private:
    void AutoPlayAds();
    void ShowVideo();
    /// Pays the card once; true when it still shows, to be turned over by `TurnOver`.
    bool PayOnce();
    void TurnOver();

    RewardCardData RewardData;
    bool IsShow = false;
    /// Paid while it showed, and not yet turned over.
    bool m_IsTurnDue = false;
    bool IsLoadingAd = false;
    bool m_ButtonsEnabled = false;
    Sequence m_Turn;
};

}  // namespace lumi
