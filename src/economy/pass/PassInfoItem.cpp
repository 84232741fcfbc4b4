/*
 * Fills one row of the ladder and passes refreshes on to its cells. Init picks either the common
 * layout or the last-row layout, and UpdateUI follows the same choice through IsLast.
 */
#include "economy/pass/PassInfoItem.h"

#include "data/player/PlayerDataModule.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace lumi {

void PassInfoItem::Init(const WordPassInfo& passInfo, PassRewardCell::PreviewAction previewAction,
                        PassRewardCell::GetRewardAction getRewardAction) {
    m_PassInfo = &passInfo;
    if (IsLast()) {
        m_CommonObj->SetActive(false);
        m_LastOneObj->SetActive(true);
        m_LastFreeItem->Init(passInfo, std::move(previewAction), std::move(getRewardAction));
        return;
    }
    m_CommonObj->SetActive(true);
    m_LastOneObj->SetActive(false);
    UpdateSize();
    // Takes copies of the callbacks, because the free cell below receives the originals by move.
    m_PurchaseItem->Init(passInfo, previewAction, getRewardAction);
    m_PurchaseItem->m_UpdateSizeAction = {this, &PassInfoItem::UpdateSize};
    m_FreeItem->Init(passInfo, std::move(previewAction), std::move(getRewardAction));
    m_Level->SetText(std::to_string(passInfo.m_Index + 1));
}

void PassInfoItem::UpdateSize() {
    // Rows other than the first keep their height. The first goes from 354 to 394 once its paid
    // reward reads as Awarded.
    if (!m_PassInfo || m_PassInfo->m_Index != 0 || !m_Element) return;
    const bool isClaimed = PlayerDataModule::Instance().GetWordPassState(0, true) == PassRewardState::Awarded;
    m_Element->SetPreferredSize({m_Element->PreferredSize().x, isClaimed ? kTallHeight : kFirstHeight});
}

void PassInfoItem::UpdateUI() {
    if (IsLast()) return m_LastFreeItem->UpdateUI();
    UpdateSize();
    m_PurchaseItem->UpdateUI();
    m_FreeItem->UpdateUI();
}

}  // namespace lumi
