/*
 * Fills a day's reward icons and plays their claim. ShowReward stores what each icon stands for;
 * PlayRewardAni later compares that with what was really granted, to tell whether a box has to
 * open, so it must run after ShowReward. The whole claim is one sequence: the icons fly at 0.2 s,
 * boxes open at 1 s, and the completion action runs at the end.
 */
#include "economy/signin/SignInReward.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace lumi {
namespace {

constexpr float kFlyStart = 0.2f;
constexpr float kFlyTime = 0.4f;
// The flight ends at 0.2 + 0.4 = 0.6 s, so a box rests for 0.4 s before it opens.
constexpr float kOpenAt = 1;
constexpr float kGrowTime = 0.3f;
constexpr Vector2 kLightScale{1.1f, 1.1f};
constexpr Vector2 kLightPosition{0, -10};

std::string AmountText(int count) {
    return fmt::format("x{}", count);
}

/// The width of the amount as it will read, measured on the text itself, which is then put back.
float MeasuredWidth(Text& text, int count) {
    const std::string old = text.GetText();
    text.SetText(AmountText(count));
    const float width = text.PreferredSize().x;
    text.SetText(old);
    return width;
}

}  // namespace

void SignInReward::ShowReward(const GameRewardList& rewards, bool canSignIn) {
    // With three icons and two rewards, the third icon is left as it was.
    const std::size_t shown = std::min(m_RewardItemList.size(), rewards.size());
    for (std::size_t i = 0; i < shown; ++i) {
        RewardItem& item = m_RewardItemList[i];
        item.m_RewardInfo = rewards[i];
        item.m_NumText->SetText(AmountText(rewards[i].m_Count));
        if (item.m_Particle) item.m_Particle->SetActive(canSignIn);
        if (item.m_Ani) item.m_Ani->SetEnabled(canSignIn);
        if (item.m_Light) {
            item.m_Light->SetLocalScale(kLightScale);
            item.m_Light->SetAnchoredPosition(kLightPosition);
            item.m_Light->SetActive(canSignIn);
        }
    }
}

void SignInReward::PlayRewardAni(const GameRewardList& rewards, const NodeRef& rewardContent, Action completeAction) {
    const Sequence sequence = Sequence(this).AppendInterval(kFlyStart);
    const std::size_t shown = std::min(m_RewardItemList.size(), rewards.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const RewardItem& item = m_RewardItemList[i];
        const GameRewardInfo& claimed = rewards[i];
        // The target position is measured in the reward area, so the icon must belong to it before
        // its move is made.
        item.m_Rect->SetParent(*rewardContent);
        const float width = MeasuredWidth(*item.m_NumText, claimed.m_Count);
        // Moves the amount from below the icon to its left: a width of 48 gives (24 - 248) / 2 =
        // -112, and a wider text ends a little further right.
        const Vector2 textEnd{(width * 0.5f - 248) * 0.5f, 0};

        sequence.Insert(kFlyStart, MoveTo(item.m_Rect, Space::Anchored, item.m_TargetAnchoredPos, kFlyTime))
            .Insert(kFlyStart, ScaleTo(item.m_Rect, item.m_TargetScale, kFlyTime))
            .Insert(kFlyStart, MoveTo(item.m_NumText, Space::Anchored, textEnd, kFlyTime));
        if (item.m_Light) {
            // The light is a child of the icon and grows with it, so the icon's scale is divided
            // out: 1.2 at scale 2 and 1.5 at scale 1.6 both come to 2.4 in the reward area.
            const float light = 2 / item.m_TargetScale * 1.2f;
            sequence.Insert(kFlyStart, ScaleTo(item.m_Light, light, kFlyTime));
        }

        // Only a box is replaced by what it held; every other reward is the very one the icon shows.
        const bool isOpened = item.m_RewardInfo.m_RewardType == GameRewardType::Box && claimed != item.m_RewardInfo;
        if (!isOpened) continue;
        const int face = static_cast<int>(claimed.m_RewardType);
        // A reward type without a face among the four skips the swap, though the box still plays
        // its opening below.
        if (face >= 0 && face < static_cast<int>(item.m_GiftList.size()) && item.m_GiftList[face]) {
            const Ref<Image>& gift = item.m_GiftList[face];
            // Read before the scale is set to zero, as it is the size the gift grows back to.
            const float scale = gift->GetNode().LocalScale().x;
            gift->GetNode().SetLocalScale(0);
            gift->SetActive(true);
            const Ref<Text> text = item.m_NumText;
            const std::string amount = AmountText(claimed.m_Count);
            // The box keeps its own amount until it opens, then takes the amount of what it held.
            sequence.InsertCallback(kOpenAt, {text.Get(), [text, amount] { text->SetText(amount); }})
                .Insert(kOpenAt, ScaleTo(gift, scale, kGrowTime));
        }
        if (item.m_Ani) {
            const Ref<Animator> animator = item.m_Ani;
            sequence.InsertCallback(kOpenAt, {animator.Get(), [animator] {
                                                  animator->SetEnabled(true);
                                                  animator->Play("gift_daily_open_anim");
                                              }});
        }
    }
    sequence.OnComplete(std::move(completeAction));
}

}  // namespace lumi
