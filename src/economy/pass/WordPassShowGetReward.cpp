/*
 * Shows the rewards of a claim in a pop-up and runs the caller's callback once the player
 * collects. `Show` stores the callback, lights the line of each reward, then grows the card while
 * the background dims. The collect button hides everything again and hands control back through
 * the stored callback.
 */
#include "economy/pass/WordPassShowGetReward.h"

#include <fmt/core.h>

#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kDimAlpha = 0.5f;
/// Up to this many rewards stand in one column.
constexpr int kOneColumn = 3;

}  // namespace

void WordPassShowGetReward::Start() {
    m_CollectBtn->AddListener({this, &WordPassShowGetReward::OnCollectBtnClick});
}

void WordPassShowGetReward::Show(const GameRewardList& rewardList, Action callback) {
    m_Callback = std::move(callback);
    const int count = static_cast<int>(rewardList.size());
    // Up to three rewards stack in one column, and four make two rows of two. Exactly three are
    // also scaled to 0.9, as they form the tallest stack.
    m_GroupLayoutGroup->SetColumns(count <= kOneColumn ? 1 : 2);
    m_RewardContent->SetLocalScale(count == kOneColumn ? 0.9f : 1);

    HideGroups();
    // The reward type's numeric value is the index here, so the order must follow the enum. A type
    // beyond the table is skipped and gets no line.
    const std::pair<Ref<Node>, const char*> groups[] = {
        {m_Coin, "Coins"}, {m_Hint, "Hints"}, {m_Bullseye, "Bullseyes"}, {m_Rocket, "Rockets"}};
    for (const GameRewardInfo& reward : rewardList) {
        const int type = static_cast<int>(reward.m_RewardType);
        if (type < 0 || type >= static_cast<int>(std::size(groups))) continue;
        const auto& [group, noun] = groups[type];
        group->SetActive(true);
        Ref<Text>(group->GetAllInChildren<Text>().front())->SetText(fmt::format("+{} {}", reward.m_Count, noun));
    }

    // The starting state is set before the node is activated, so that the old card is not seen at
    // full size before the tween begins.
    m_BgImage->SetColor(m_BgImage->GetColor().WithAlpha(0));
    m_Rect->SetLocalScale(0);
    SetActive(true);
    Sequence(this)
        .Append(MoveTo(m_Rect, Space::Anchored, {0, 0}, kGrowTime))
        .Join(ScaleTo(m_Rect, 1, kGrowTime))
        .Join(FadeTo(m_BgImage, kDimAlpha, kGrowTime));
}

// It goes at once, so that a second tap finds nothing to press.
void WordPassShowGetReward::OnCollectBtnClick() {
    ScaleTo(m_Rect, 0, kGrowTime);
    FadeTo(m_BgImage, 0, kGrowTime);
    SetActive(false);
    HideGroups();
    // The member is emptied before the call, so the callback cannot run twice, and one that calls
    // `Show` again keeps the new callback it stores.
    std::exchange(m_Callback, {})();
}

void WordPassShowGetReward::HideGroups() {
    for (const Ref<Node>& group : {m_Coin, m_Hint, m_Bullseye, m_Rocket}) group->SetActive(false);
}

}  // namespace lumi
