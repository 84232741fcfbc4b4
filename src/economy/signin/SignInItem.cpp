/*
 * Draws one day of the sign-in from the state the dialog passes in, and leaves the showing and
 * flying of its reward icons to its SignInReward.
 */
#include "economy/signin/SignInItem.h"

#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "economy/signin/SignInReward.h"
#include "engine/ui/Text.h"

namespace lumi {

void SignInItem::Init(int index, bool isSigned, bool isToday) {
    m_TitleText->SetText(fmt::format("Day {}", index + 1));
    // Today's day loses its highlight and its lively icons once signed, so the two marks are not
    // shown together.
    const bool canSignIn = isToday && !isSigned;
    m_SignInReward->ShowReward(PlayerDataModule::GetSignInRewardInfo(index), canSignIn);
    m_TodayObj->SetActive(canSignIn);
    m_SignedObj->SetActive(isSigned);
}

void SignInItem::SignIn(const GameRewardList& rewards, const NodeRef& rewardContent, Action completeAction) {
    m_SignedObj->SetActive(true);
    m_SignInReward->PlayRewardAni(rewards, rewardContent, std::move(completeAction));
}

}  // namespace lumi
