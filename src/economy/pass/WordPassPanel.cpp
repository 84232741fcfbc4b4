/*
 * Runs the word pass dialog: progress, the ladder of rows, the season's countdown and the pop-ups.
 * OnShow updates the pass time, then draws the progress, builds the rows and scrolls to the one to
 * show. A refresh event takes the shorter path through Show, which redraws the existing rows and
 * keeps the scroll position. Cells report taps through the two callbacks given to them in
 * BuildRows.
 */
#include "economy/pass/WordPassPanel.h"

#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "economy/pass/PassInfoItem.h"
#include "economy/pass/WordPassShowGetReward.h"
#include "economy/pass/WordPassShowReward.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

// The two content heights differ by 40, the amount by which the first row grows from 354 to 394.
constexpr float kOwnedHeight = 11364;
constexpr float kPlainHeight = 11324;
constexpr Vector2 kOwnedIconPos{-252.5f, 22.5f};
constexpr Vector2 kPlainIconPos{-252.5f, 72.5f};

}  // namespace

// Leaves one and a half rows above the row to show: index 5 scrolls by 3.5 row pitches, plus 40
// for an owned pass. Indexes 0 and 1 stay at the top. The offset is capped at the content's end,
// so with a view 1324 high a plain pass stops at 10000.
float PassScrollOffset(int showIndex, bool isOwned, float viewHeight) {
    const float content = isOwned ? kOwnedHeight : kPlainHeight;
    const float row = showIndex < 2 ? 0 : (showIndex - 1.5f) * WordPassPanel::kRowPitch + (isOwned ? 40 : 0);
    return std::min(content - viewHeight, row);
}

std::string PassRemainText(TimeSpan left) {
    return fmt::format("Ends in {}d {}h {}m", left.Days(), left.Hours(), left.Minutes());
}

void WordPassPanel::OnShow(const Params& /*params*/) {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_WordPass_Panel);
    auto& player = PlayerDataModule::Instance();
    player.SetWordPassCurrentIsStart(true);
    player.UpdatePassTime(false);
    UpdateProgress();
    BuildRows();
    ScrollToShowIndex();
}

void WordPassPanel::BuildRows() {
    Node& content = *m_ItemParent;
    // Goes backwards so that a removed child can't shift the indexes still to come.
    for (int i = content.ChildCount() - 1; i >= 0; --i) content.Child(i).Destroy();
    m_PassItemList.clear();
    for (const WordPassInfo& info : WordPassInfo::GetPassInfoArray()) {
        auto& row = Instantiate<PassInfoItem>(m_PassItemPrefab, content);
        row.GetNode().SetName(fmt::format("Row{}", info.m_Index + 1));
        // The row keeps a pointer to this record, so the array has to live as long as the rows.
        row.Init(info, {this, &WordPassPanel::ShowPreviewReward}, {this, &WordPassPanel::ShowGetReward});
        m_PassItemList.emplace_back(row);
    }
    // Needs at least one record in the array. The last row is made tall here because UpdateSize
    // changes the first row alone.
    const Ref<LayoutElement>& last = m_PassItemList.back()->m_Element;
    last->SetPreferredSize({last->PreferredSize().x, PassInfoItem::kTallHeight});
    RebuildLayout(content);
}

void WordPassPanel::ScrollToShowIndex() {
    auto& player = PlayerDataModule::Instance();
    const float offset =
        PassScrollOffset(player.GetWordPassShowIndex(), player.WordPassIsGetPass(), m_ScrollRect->GetNode().Size().y);
    m_ItemParent->SetAnchoredPosition({0, offset});
}

void WordPassPanel::Start() {
    FullScreenDialog::Start();
    m_GetPassBtn->AddListener({this, &WordPassPanel::OnClickGetPassBtn});
    m_ScrollRect->onValueChanged.Add({this, [this](float) { OnScrollValueChanged(); }});
    Listen(EventName::WORDPASS_REFRESH_PASSINFO, this, &WordPassPanel::Show);
}

void WordPassPanel::UpdateProgress() {
    auto& player = PlayerDataModule::Instance();
    m_NextLevel->SetText(std::to_string(player.WordPassCurrentLevel() + 1));
    const int need = player.GetCurrentNeedExp();
    m_LevelProgress->SetMaxValue(need);
    m_LevelProgress->SetValue(player.WordPassCurrentExp());
    m_ExpProgress->SetText(fmt::format("{}/{}", player.WordPassCurrentExp(), need));
    const bool isOwned = player.WordPassIsGetPass();
    m_PassIconRect->SetAnchoredPosition(isOwned ? kOwnedIconPos : kPlainIconPos);
    m_GetPassBtn->SetActive(!isOwned);

    // Refreshes within the same season leave the countdown running. A new season stops the old one
    // first, or two routines would write the same text.
    if (player.WordPassSeason() == m_SeasonLevel) return;
    m_SeasonLevel = player.WordPassSeason();
    m_EndTime = player.WordPassEndTime();
    m_CDCoroutine.Stop();
    m_CDCoroutine = StartRoutine(PlaySeasonCountDown());
}

void WordPassPanel::Show(const EventInfo& /*info*/) {
    UpdateProgress();
    for (const Ref<PassInfoItem>& row : m_PassItemList) row->UpdateUI();
}

void WordPassPanel::ShowPreviewReward(const PassRewardMessage& message, bool isPass, Vector2 position) {
    m_PreviewReward->Show(message, isPass, position);
}

// The callback is the claimed cell's own UpdateUI, handed on for the reward pop-up.
void WordPassPanel::ShowGetReward(const GameRewardList& list, Action callback) {
    m_PassShowGetReward->Show(list, std::move(callback));
}

void WordPassPanel::OnScrollValueChanged() {
    // The preview was placed where the cell stood when tapped, so it would no longer match once
    // the rows move.
    if (m_PreviewReward->GetNode().ActiveSelf()) m_PreviewReward->Hide();
}

void WordPassPanel::OnClickGetPassBtn() {
    UIManager::Instance().ShowUI(kSaleDialogPath);
}

void WordPassPanel::OnShowOver() {
    auto& player = PlayerDataModule::Instance();
    // Offers the sale as soon as the panel has opened, unless the pass is owned or the player data
    // marks the offer as shown.
    if (!player.WordPassIsGetPass() && !player.WordPassCurrentIsShowPass())
        UIManager::Instance().ShowUI(kSaleDialogPath);
    FullScreenDialog::OnShowOver();
}

void WordPassPanel::OnCloseOver() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Close_WordPass_Panel);
    FullScreenDialog::OnCloseOver();
}

// With 5 minutes 20 seconds left, the first wait is 21 seconds and the text turns to 4 minutes;
// after that it changes once a minute until no time is left.
Routine WordPassPanel::PlaySeasonCountDown() {
    m_SeasonText->SetText(fmt::format("Season {}", m_SeasonLevel));
    TimeSpan left = m_EndTime - UtcNow();
    m_RemainTime->SetText(PassRemainText(left));
    // To the next whole minute, so that the minutes turn when they should.
    co_await Seconds(static_cast<float>(left.Seconds() + 1));
    while (true) {
        left = m_EndTime - UtcNow();
        if (left.ticks <= 0) break;
        m_RemainTime->SetText(PassRemainText(left));
        co_await Seconds(60);
    }
    // Cleared before the update below, so that a refresh set off by it would not stop this routine
    // while it is still running.
    m_CDCoroutine = {};
    PlayerDataModule::Instance().UpdatePassTime(false);
}

}  // namespace lumi
