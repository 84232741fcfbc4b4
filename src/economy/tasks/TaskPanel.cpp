/*
 * Runs the tasks panel with its daily and weekly tabs, which share one set of rows. Switching tabs
 * flips m_IsDailyPanel and calls UpdateState, which redraws the rows, the bar, the highlight and
 * the remaining time from it. A routine ticks once a second and, when the tab's period ends,
 * renews the tasks and redraws in the same way. After a collect the rows refuse taps for a short
 * while, through a flag that the rows themselves check.
 */
#include "economy/tasks/TaskPanel.h"

#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/tasks/Task.h"
#include "economy/tasks/TaskProgress.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/time/DayCountdown.h"
#include "frame/widgets/RemindMark.h"
#include "services/config/GARemoteConfig.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

constexpr int kDaysInWeek = 7;
/// How long after a collect the rows take no taps, in seconds.
constexpr float kSettleTime = 0.4f;
// The value of a daily task type doubles as its row's index, so the daily types must start at zero
// and follow the order of the rows.
constexpr int kAdRewardRow = static_cast<int>(TaskType::DailyTaskAdReward);
constexpr int kEventRow = static_cast<int>(TaskType::DailyTaskEventLevels);

}  // namespace

// Daily tasks end at the next midnight. Weekly ones add 7 minus the day of the week: on day 3 that
// is 4 days, on day 0 a full 7.
DateTime TaskEndTime(DateTime now, bool isDaily) {
    return now.Date().AddDays(isDaily ? 1 : kDaysInWeek - now.DayOfWeek());
}

void TaskPanel::OnShow(const Params& /*params*/) {
    m_EventUnlockLevel = GARemoteConfig::Instance().EventUnlockLevel();
    // An unlock level of zero or less hides the event row on both tabs, since they use the same
    // rows.
    m_Tasks[kEventRow]->SetActive(m_EventUnlockLevel > 0);
    m_Tasks[kAdRewardRow]->SetActive(PurchaseManager::Instance().CheckCanShowVideo());
}

void TaskPanel::Start() {
    FullScreenDialog::Start();
    m_DailyTabBtn->onClick.Add({this, &TaskPanel::OnClickDailyTabBtn});
    m_WeeklyTabBtn->onClick.Add({this, &TaskPanel::OnClickWeekTabBtn});
    m_BgBtn->onClick.Add({this, &TaskPanel::HideShowReward});
    m_IsDailyPanel = true;
    // Must come before UpdateState, or the first rows drawn could show tasks from a day that is
    // over.
    PlayerDataModule::Instance().UpdateTask();
    UpdateState();
    StartRoutine(CountDown());
    Listen(EventName::TASK_DONE_LISTUPDATE, this, &TaskPanel::UpdateTaskList);
}

void TaskPanel::UpdateState() {
    m_ScrollContent->SetAnchoredPosition({0, 0});
    // The current tab's title stands on the highlight's gloss, the other's on the dark track.
    for (Text* title : {m_DailyText.Get(), m_WeeklyText.Get()}) {
        // True for the daily title on the daily tab and for the weekly title on the weekly tab.
        const bool current = (title == m_DailyText.Get()) == m_IsDailyPanel;
        title->SetStyle(skin::LettersOn(title->Style(), current ? skin::GlossShine(skin::kTeal) : skin::kInk,
                                        current ? CheckedColor : UnCheckedColor));
    }
    // One highlight serves both tabs: a negative x scale mirrors it to the other side.
    m_SelectRect->SetLocalScale({m_IsDailyPanel ? 1.0f : -1.0f, 1});
    m_Progress->UpdateProgress(m_IsDailyPanel);
    m_EndTime = GetEndTime();
    ShowRemainTime();
    // The mark points to rewards waiting on the other tab, so it is hidden while the weekly tab is
    // open.
    if (m_IsDailyPanel && PlayerDataModule::Instance().GetWeeklyCanCollectTaskNum() > 0) {
        m_WeeklyMark->Show();
    } else {
        m_WeeklyMark->Hide();
    }
    for (int index = 0; index < kTasksPerSet; ++index) m_Tasks[index]->InitTaskUI(TaskAt(index, m_IsDailyPanel));
}

DateTime TaskPanel::GetEndTime() const {
    return TaskEndTime(UtcNow(), m_IsDailyPanel);
}

void TaskPanel::ShowRemainTime() {
    m_RemainTime->SetText(DayCountdownText(m_EndTime - UtcNow()));
}

Routine TaskPanel::CountDown() {
    m_EndTime = GetEndTime();
    while (true) {
        if (UtcNow() >= m_EndTime) {
            // The tab's tasks are over: the rows and the bar take the new ones rather than act on the old.
            PlayerDataModule::Instance().UpdateTask();
            // Also sets the next end time, without which this branch would run again every second.
            UpdateState();
        }
        ShowRemainTime();
        co_await Seconds(1);
    }
}

void TaskPanel::UpdateTaskList() {
    // The row that has just become collectable moved to the top, so the list glides there to show
    // it.
    MoveYTo(m_ScrollContent, Space::Anchored, 0, 0.1f);
}

void TaskPanel::RowCollected() {
    // An earlier wait left running would clear the flag before the new one is over.
    m_Settling.Stop();
    m_RowsBusy = true;
    m_Settling = StartRoutine(SettleRows());
}

Routine TaskPanel::SettleRows() {
    co_await Seconds(kSettleTime);
    m_RowsBusy = false;
}

// A routine ends with its node's activity, and rows that cannot be seen are not moving.
void TaskPanel::OnDisable() {
    m_RowsBusy = false;
}

void TaskPanel::HideShowReward() {
    Raise(EventName::TASK_HIDE_SHOWREWARD);
}

void TaskPanel::OnClickDailyTabBtn() {
    PlaySound("click");
    // Comes before the check below, so tapping the tab already open still hides a shown reward.
    HideShowReward();
    if (m_IsDailyPanel) return;
    m_IsDailyPanel = true;
    UpdateState();
}

void TaskPanel::OnClickWeekTabBtn() {
    PlaySound("click");
    HideShowReward();
    if (!m_IsDailyPanel) return;
    m_IsDailyPanel = false;
    UpdateState();
}

void TaskPanel::OnClickCloseBtn() {
    HideShowReward();
    FullScreenDialog::OnClickCloseBtn();
}

void TaskPanel::OnCloseOver() {
    FullScreenDialog::OnCloseOver();
    // Raised after the base class has finished closing, so the experience animation does not start
    // beneath the dialog.
    Raise(EventName::WORDPASS_ADD_EXPERIENCE_ANI);
}

}  // namespace lumi
