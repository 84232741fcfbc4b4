/*
 * Takes a finished day's result, stores it, flies the new stars to the calendar and offers the
 * award for a third star. PlayOver saves before it animates: PlayPassGameAnim chains one
 * GetPassTween per new star, each of which sends off a PlayStarAnim, and StarsLanded then
 * refreshes the panel. Three stars lead from there to the award dialog, whose close handler goes
 * on to CheckPassReward; fewer lead to CheckPassReward directly. The key of an owed award is kept
 * in the preferences, where GiveOwedFullStarAward looks for it on a later visit.
 */
#include <fmt/core.h>

#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyGamePanel.h"
#include "crossword/daily/DailyRules.h"
#include "crossword/daily/DayItem.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "frame/audio/AudioModule.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr char kFullStarAwardPath[] = "Prefabs/DailyFullStarAwardPanel";

}  // namespace

void DailyGamePanel::PlayOver(DailyData Data) {
    if (Data.Over == 0) return;
    // The pointer leads into the shared map, and SaveDailyData overwrites that entry. So the old
    // star count is copied out, and the result judged, before anything is saved.
    const DailyData* stored = Find(Data.Key);
    const int oldStar = stored ? std::clamp(stored->Star, 0, 3) : 0;
    const auto day = DailyDataMoudle::FormatDateTime(Data.Key);
    // Sent before the result is judged, so a replay that changes nothing is reported as well. A
    // key that gives no date is reported as day 0.
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Daily_Play_Over,
                                           fmt::format("{}_{}", day ? day->DayOfYear() : 0, Data.Star));
    switch (DailyRules::JudgeResult(stored, Data)) {
        case DailyRules::ResultKind::Nothing:
            return;
        // No stars fly in this case, so the refresh that StarsLanded does after a flight is done
        // here at once.
        case DailyRules::ResultKind::Finished:
            SaveDailyData(Data.Key, 0, 0, 1, Data.IsFree);
            m_Calendar->Refresh();
            RefreshUI();
            RefreshProgressInfo();
            CheckPassReward(false);
            return;
        case DailyRules::ResultKind::MoreStars:
            // Stored before anything flies, so that a game closed during the flight keeps the day, and its award.
            if (Data.Star >= 3) OweFullStarAward(Data.Key);
            SaveDailyData(Data.Key, std::min(Data.Star, 3), 0, 1, Data.IsFree);
            PlayPassGameAnim(Data.Key, oldStar, std::min(Data.Star, 3));
            return;
    }
}

// There is room for one key: a newer day replaces an older one still stored.
void DailyGamePanel::OweFullStarAward(const std::string& key) {
    PlayerPrefsUtil::SetString(GameDefine::OwedFullStarAward, key);
    // On disk before the stars are: a game killed between the two owes an award for stars that the record does not
    // hold, which the next visit forgets.
    Prefs().Commit();
}

// The day's record is asked of the database, because m_DailyDataDic is filled for a limited range
// of dates and the owed day may lie outside it. A missing record, or one with 2 stars, drops the
// key. True tells Start to leave a due gift to the closing of the dialog.
bool DailyGamePanel::GiveOwedFullStarAward() {
    const std::string key = PlayerPrefsUtil::GetString(GameDefine::OwedFullStarAward);
    if (key.empty()) return false;
    const auto records = DBManager::Instance().QueryDailyData({key});
    const auto record = records.find(key);
    if (record == records.end() || record->second.Star < 3) {
        PlayerPrefsUtil::DeleteKey(GameDefine::OwedFullStarAward);
        return false;
    }
    OpenFullStarAward();
    return true;
}

void DailyGamePanel::OpenFullStarAward() {
    UIManager::Instance().ShowUIAndResiterCallback(kFullStarAwardPath,
                                                   {{this, &DailyGamePanel::DailyFullStarAwardClose}});
}

// Without a calendar cell for the key there is nowhere to fly to, so StarsLanded runs at once and
// the refresh and rewards still follow. Otherwise ScreenButton, a tap area over the whole screen,
// is shown until the last bar step has ended.
void DailyGamePanel::PlayPassGameAnim(const std::string& key, int oldStar, int Star) {
    DayItem* dayItem = m_Calendar->GetDayItem(key);
    if (!dayItem) return StarsLanded(Star);
    ScreenButton->SetActive(true);
    m_StarSequence.Kill();
    m_StarSequence = Sequence(this);
    bool first = true;
    for (const int step : DailyRules::StarSteps(oldStar, Star)) {
        // The gap is as long as a star's jump and stands between steps, not before the first. Two
        // new stars thus take 0.3 + 0.6 + 0.3 = 1.2 seconds of bar and gap.
        if (!std::exchange(first, false)) m_StarSequence.AppendInterval(STAR_JUMP_DURATION);
        m_StarSequence.Append(GetPassTween(*dayItem, step));
    }
    m_StarSequence.AppendCallback({this, [this, Star] {
                                       ScreenButton->SetActive(false);
                                       DelayedCall(0.5f, {this, [this, Star] { StarsLanded(Star); }});
                                   }});
}

// endValue is a star's number from 1. For 2 the bar runs to 2.0, then PanelStar(1) lights up and a
// star flies to the cell's Star2. The cell is tested when the bar ends, since it may be gone by
// then; the panel's star lights up either way.
Tween DailyGamePanel::GetPassTween(DayItem& dayItem, int endValue) {
    const Ref<DayItem> cell = dayItem;
    return PassProgress->ValueTo(static_cast<float>(endValue), PROGRESS_DURATION)
        .OnStart(Action::Unowned([] { PlaySound("complete_progress_up"); }))
        .OnComplete(
            {this, [this, cell, endValue] {
                 PlaySound("click");
                 const Ref<Image> panelStar = PanelStar(endValue - 1);
                 panelStar->SetSprite(StarSelectedSprite);
                 if (!cell) return;
                 const Ref<Image> cellStar = endValue == 1 ? cell->Star1 : endValue == 2 ? cell->Star2 : cell->Star3;
                 PlayStarAnim(*panelStar, *cellStar, cell);
             }});
}

// The calendar's star is lit on landing, after 0.6 seconds of jump and 0.3 of shrinking, and only
// if the cell and its image are still there. The flying copy destroys itself in either case.
void DailyGamePanel::PlayStarAnim(Image& panelStar, Image& cellStar, Ref<DayItem> dayItem) {
    Node& star = Instantiate(FlyStarObj, m_FlyParent);
    star.SetPosition(panelStar.GetNode().Position());
    const Ref<Node> flying = star;
    const Ref<Image> target = cellStar;
    Sequence(flying)
        .Append(JumpTo(flying, Space::World, cellStar.GetNode().Position(), 1, 1, STAR_JUMP_DURATION))
        .Append(ScaleTo(flying, 0.5f, 0.3f))
        .AppendCallback({flying.Get(), [flying, target, dayItem = std::move(dayItem)] {
                             if (dayItem && target) dayItem->SetStarSelected(*target);
                             flying->Destroy();
                         }});
}

// RefreshProgressInfo has to come before CheckPassReward, because DueGift works from the totals it
// sets; otherwise a gift reached by these very stars would be missed.
void DailyGamePanel::StarsLanded(int Star) {
    m_Calendar->Refresh();
    RefreshUI();
    RefreshProgressInfo();
    if (Star != 3) return CheckPassReward(false);
    OpenFullStarAward();
}

// Passing true makes the interstitial wait 1.2 seconds instead of 0.3 when no gift is due.
void DailyGamePanel::DailyFullStarAwardClose() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Daily_Day_Reward,
                                           std::to_string(m_CurrentDate.DayOfYear()));
    CheckPassReward(true);
}

}  // namespace lumi
