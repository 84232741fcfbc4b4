#pragma once

#include <vector>

#include "crossword/daily/RewardCardData.h"
#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class DailyRewardBoxCell;
class ParticleSystem;
struct EventInfo;

/// The reward box opened: the box jumps to the middle, three cards are dealt face up, turned, gathered and shuffled,
/// and each may then be opened for one rewarded video. It closes a second after the third card, or by its button.
class DailyRewardBoxPanel : public UIBase {
public:
    static constexpr char kPath[] = "Prefabs/DailyRewardBoxPanel";

    int OpenedCards() const { return ClickCardIndex; }
    const std::vector<RewardCardData>& Rewards() const { return RewardDataList; }
    /// Deals the cards, owed from now on until the panel closes; the board calls it in the frame its box opens.
    static void Deal();
    /// Whether a panel that a game ended with still owes its cards; the calendar then opens the panel again.
    static bool OwesCards();

    Ref<Node> GiftObj;
    Ref<ParticleSystem> GiftParticle;
    Ref<ParticleSystem> GiftLightParticle;
    Ref<Node> RewardCG;
    Ref<Node> CardGroup;
    std::vector<Ref<DailyRewardBoxCell>> CardList;
    Ref<ButtonTouchEffect> CloseBtn;
    Ref<ButtonTouchEffect> TipBtn;
    Ref<Button> BackgroundBtn;
    Ref<Node> TipPanel1;
    Ref<Node> TipPanel2;

protected:
    void OnShow(const Params& Parm) override;
    void Start() override;
    void OnCloseOver() override;

private:
    void FillReward();
    void ShowGiftAni();
    Routine ShowCardAni();
    void ClickCard();
    void KeepOwed();
    void RefreshCardBtnEnable(const EventInfo& info);
    void ClickCloseBtn();

    int ClickCardIndex = 0;
    std::vector<RewardCardData> RewardDataList;
    /// One for each card, true once it has paid.
    std::vector<bool> m_Paid;
    Sequence m_Gift;
    Tween m_DelayClose;
};

}  // namespace lumi
