/*
 * Opens, moves and closes the preview bubble over a cell of the word pass. `Show` either closes
 * the bubble, when the same cell is tapped again, or refills its lines and grows it at the new
 * place. One flag, `m_IsPlayAni`, is raised for the length of each tween, and while it is up both
 * `Show` and `Hide` return without effect. While the bubble is active it also listens for the
 * purchase of the pass, to take its buy button away.
 */
#include "economy/pass/WordPassShowReward.h"

#include <glm/geometric.hpp>

#include "data/player/PlayerDataModule.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr float kScaleTime = 0.3f;
/// How near a tap must open it to where it stands to close it instead, in world units.
constexpr float kSamePlace = 0.1f;
constexpr auto kSaleDialog = "Prefabs/WordPassSaleDialog";

}  // namespace

void WordPassShowReward::Start() {
    m_BuyBtn->AddListener({this, &WordPassShowReward::OnClickBuyBtn});
    m_IsPlayAni = false;
}

void WordPassShowReward::OnEnable() {
    // Heard just while the bubble is active. A purchase made while it is hidden needs no event,
    // since `Show` asks the player data again.
    Listen(EventName::WORDPASS_PURCHASE_SUCCESS, this, &WordPassShowReward::HideBuyObj);
}

void WordPassShowReward::OnDisable() {
    StopListening(EventName::WORDPASS_PURCHASE_SUCCESS, this, &WordPassShowReward::HideBuyObj);
}

void WordPassShowReward::Show(const PassRewardMessage& message, bool isPass, Vector2 position) {
    if (message.m_List.empty() || m_IsPlayAni) return;
    m_BuyObj->SetActive(isPass && !PlayerDataModule::Instance().WordPassIsGetPass());
    // `m_CurPos` outlives the bubble's closing, so the active test is needed: without it, a tap on
    // the cell just closed would hide the bubble again and not reopen it.
    if (GetNode().ActiveSelf() && glm::distance(m_CurPos, position) <= kSamePlace) return Hide();

    m_TitleText->SetText(message.m_Title);
    // Indexed by the numeric value of the reward type, so the order must match the enum. All four
    // lines are switched off first, as the last cell may have used others.
    const std::pair<Ref<Node>, Ref<Text>> groups[] = {
        {m_Coin, m_CoinText}, {m_Hint, m_HintText}, {m_Bullseye, m_BullseyeText}, {m_Rocket, m_RocketText}};
    for (const auto& [group, text] : groups) group->SetActive(false);
    for (const GameRewardMessage& line : message.m_List) {
        const int type = static_cast<int>(line.m_RewardType);
        if (type < 0 || type >= static_cast<int>(std::size(groups))) continue;
        groups[type].first->SetActive(true);
        groups[type].second->SetText(line.m_Message);
    }

    m_Rect->SetPosition(position);
    m_CurPos = position;
    m_Rect->SetLocalScale(0);
    SetActive(true);
    m_IsPlayAni = true;
    ScaleTo(m_Rect, 1, kScaleTime).SetEase(Ease::OutBack).OnComplete({this, &WordPassShowReward::AnimationDone});
}

void WordPassShowReward::Hide() {
    // A call during a tween is dropped, not queued, so the bubble stays open if asked to hide
    // while it grows.
    if (m_IsPlayAni) return;
    m_IsPlayAni = true;
    // The node is deactivated when the tween completes, not here, so that the shrinking can be
    // seen.
    ScaleTo(m_Rect, 0, kScaleTime).SetEase(Ease::InBack).OnComplete({this, &WordPassShowReward::Hidden});
}

void WordPassShowReward::Hidden() {
    m_IsPlayAni = false;
    SetActive(false);
}

void WordPassShowReward::OnClickBuyBtn() {
    UIManager::Instance().ShowUI(kSaleDialog);
}

void WordPassShowReward::HideBuyObj() {
    m_BuyObj->SetActive(false);
}

}  // namespace lumi
