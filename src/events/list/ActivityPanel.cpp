/*
 * Shows the event cards, brings their data up to date and puts the open ones first.
 */
#include "events/list/ActivityPanel.h"

#include "data/player/PlayerDataModule.h"
#include "events/list/ActivityItem.h"
#include "frame/game/GameManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {

void ActivityPanel::OnShow(const Params& /*params*/) {
    for (const auto& card : m_ActivityArrays) card->Init(*this);
    Refresh();
    GameManager::Instance()->ShowBanner(false);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_ActivityEvent_Panel);
}

void ActivityPanel::Refresh() {
    // The player data must be updated before the cards read it.
    PlayerDataModule::Instance().UpdateActivity();
    for (const auto& card : m_ActivityArrays) card->RefreshActivity();
    SortActivity();
}

void ActivityPanel::SortActivity() {
    for (const auto& card : m_ActivityArrays) {
        // Each open card moves to the very front, so open cards end in reverse order: with A and C
        // open and B closed, the list becomes C, A, B.
        card->CheckIsActive() ? card->GetNode().SetAsFirstSibling() : card->GetNode().SetAsLastSibling();
    }
}

void ActivityPanel::OnClickCloseBtn() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_ActivityEvent_Close);
    FullScreenDialog::OnClickCloseBtn();
}

}  // namespace lumi
