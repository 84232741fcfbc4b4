/*
 * Runs a reward cell of the word pass from its set-up to the claim. InitCell stores the row's
 * record and two callbacks, then UpdateUI draws the cell from the state that PlayerDataModule
 * reports. A tap reads that state again and either previews, claims or does nothing. The
 * subclasses supply the kind, the preview and the count for their own track.
 */
#include "economy/pass/PassCells.h"

#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/RemindMark.h"

namespace lumi {

void PassRewardCell::Start() {
    m_Btn->AddListener({this, &PassRewardCell::OnClickBtn});
}

// Keeps a pointer to the record, so the record has to outlive the cell. It is set first because
// CountText and UpdateUI read it.
void PassRewardCell::InitCell(const WordPassInfo& info, PreviewAction previewAction, GetRewardAction getRewardAction) {
    m_WordPassInfo = &info;
    m_PreviewAction = std::move(previewAction);
    m_GetRewardAction = std::move(getRewardAction);
    m_NumText->SetText(CountText());
    UpdateUI();
}

PassRewardState PassRewardCell::State() const {
    return PlayerDataModule::Instance().GetWordPassState(m_WordPassInfo->m_Index, m_IsPass);
}

// Gives null when the cell has no picture for the row's kind, so callers must check. The pointer
// leads into m_Pictures and doesn't survive a change to that list.
const PassRewardCell::Picture* PassRewardCell::Shown() const {
    for (const Picture& picture : m_Pictures) {
        if (picture.kind == Kind()) return &picture;
    }
    return nullptr;
}

void PassRewardCell::UpdateUI() {
    if (!m_WordPassInfo) return;
    for (const Picture& picture : m_Pictures) picture.image->SetActive(false);
    const PassRewardState state = State();
    if (const Picture* picture = Shown()) {
        picture->image->SetActive(true);
        // A picture without an opened sprite keeps the one it was built with.
        if (picture->opened) {
            picture->image->SetSprite(state == PassRewardState::Awarded ? picture->opened : picture->closed);
        }
    }
    m_LockedObj->SetActive(state == PassRewardState::Locked);
    m_CollectObj->SetActive(state == PassRewardState::Awarded);
    state == PassRewardState::Unlocked ? m_UnlockedMark->Show() : m_UnlockedMark->Hide();
}

void PassRewardCell::OnClickBtn() {
    if (!m_WordPassInfo) return;
    switch (State()) {
        case PassRewardState::Locked:
            if (const auto message = Preview()) m_PreviewAction(*message, m_IsPass, m_PreviewRect->Position());
            return;
        case PassRewardState::Unlocked: {
            // A claim that finds the cell no longer claimable gives nothing, so taps that come too fast pay once.
            const GameRewardList rewards =
                PlayerDataModule::Instance().ClaimWordPassReward(m_WordPassInfo->m_Index, m_IsPass);
            if (rewards.empty()) return;
            // Shows the claimed look at once; UpdateUI goes along as the callback for a full
            // redraw later. Claimed comes last, when the paid cell's row can already read the new
            // state.
            if (const Picture* picture = Shown(); picture && picture->opened)
                picture->image->SetSprite(picture->opened);
            m_UnlockedMark->Hide();
            m_CollectObj->SetActive(true);
            m_GetRewardAction(rewards, {this, &PassRewardCell::UpdateUI});
            return Claimed();
        }
        case PassRewardState::Awarded:
            return;
    }
}

std::optional<PassRewardMessage> PassFreeItem::Preview() const {
    return PassRewardMessage::GetRewardType(m_WordPassInfo->m_FreeType);
}

// Sets the label alone: the rewards granted come from ClaimWordPassReward, so a change to 10 or 15
// here doesn't change what is paid.
std::string PassFreeItem::CountText() const {
    switch (m_WordPassInfo->m_FreeType) {
        case PassFreeType::Coin_V1:
            return fmt::format("x{}", 10);
        case PassFreeType::Coin_V2:
            return fmt::format("x{}", 15);
        default:
            return fmt::format("x{}", 1);
    }
}

std::optional<PassRewardMessage> PassPurchaseItem::Preview() const {
    return PassRewardMessage::GetRewardType(m_WordPassInfo->m_PurchaseType);
}

}  // namespace lumi
