/*
 * Drives one row of the tasks panel. The row keeps just its task type and reads the record from
 * the player data each time, so it can be given another task when the tab changes. Progress events
 * redraw it, and a tap either collects the reward or leads to the place where the task is done.
 * Before acting, a tap renews the tasks and compares the record with what the button shows.
 */
#include "economy/tasks/Task.h"

#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/tasks/TaskPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "services/config/GARemoteConfig.h"

namespace lumi {
namespace {

constexpr int kDailyPuzzleLevel = 15;

void ClosePanel() {
    UIManager::Instance().CloseUI(Task::kPanelPath);
}

}  // namespace

void Task::Start() {
    CompleteButton->AddListener({this, &Task::OnButtonClick});
    Listen(EventName::TASK_DATE_REFRESH, this, &Task::OnUIRefresh);
    m_EventUnlockLevel = GARemoteConfig::Instance().EventUnlockLevel();
}

// A reference into the player data, so callers see the record as it is now and not as it was when
// the row was drawn.
const TaskBean& Task::Bean() const {
    return PlayerDataModule::Instance().GetTaskBean(m_Type);
}

void Task::InitTaskUI(TaskType type) {
    // Must come first, as Bean and ShowProgress look the task up by it.
    m_Type = type;
    m_IsInited = true;
    const TaskBean& task = Bean();
    m_Text->SetText(std::string(PlayerDataModule::GetTaskShowMessage(type)));
    m_AddExpText->SetText(fmt::format("+ {}", task.Exp));
    ShowProgress();
    // Collectable tasks go to the top and collected ones to the bottom; unfinished ones are not
    // moved. As the panel fills its rows in order, the last collectable row ends up first.
    if (task.IsDone()) task.IsRewarded ? GetNode().SetAsLastSibling() : GetNode().SetAsFirstSibling();
}

void Task::ShowProgress() {
    const TaskBean& task = Bean();
    Progress->SetMaxValue(task.Limit);
    Progress->SetValue(task.Progress);
    m_ProgressText->SetText(fmt::format("{}/{}", task.Progress, task.Limit));
    m_RewardedMark->SetActive(task.IsRewarded);
    CompleteButton->SetActive(!task.IsRewarded);
    m_ShowsClaim = task.CanCollect();
    skin::Recolor(CompleteButton, m_ShowsClaim ? m_CollectColor : m_GoColor);
    m_BtnText->SetText(m_ShowsClaim ? "CLAIM" : "GO");
}

void Task::OnUIRefresh(const EventInfo& info) {
    const TaskType* type = info.Value.TryAs<TaskType>();
    // Every row hears the event, so a row drops those meant for another type, those without a
    // type, and those that arrive before it has a task.
    if (!m_IsInited || !type || *type != m_Type) return;
    ShowProgress();
    // The row climbs to the top, and the panel answers the event by scrolling there.
    if (Bean().CanCollect()) {
        GetNode().SetAsFirstSibling();
        Raise(EventName::TASK_DONE_LISTUPDATE);
    }
}

void Task::OnButtonClick() {
    const TaskPanel* panel = GetNode().GetInParent<TaskPanel>();
    // Rows change places after a collect, and a quick second tap could land on a different task.
    if (panel && panel->AreRowsBusy()) return;
    Raise(EventName::TASK_HIDE_SHOWREWARD);
    // A new day may have renewed the task since the row was drawn: then the row only shows it anew.
    PlayerDataModule::Instance().UpdateTask();
    // Say the button reads CLAIM and the new day has cleared the progress: the record can no
    // longer be collected, so the tap just redraws the row with GO. A collected task also stops
    // here, as it would otherwise pass for one still to be done.
    if (m_ShowsClaim != Bean().CanCollect() || Bean().IsRewarded) return ShowProgress();
    m_ShowsClaim ? Collect() : Go();
}

void Task::Collect() {
    // Shows the collected state directly. RowCollected then holds off taps on the rows while this
    // one moves to the end.
    m_RewardedMark->SetActive(true);
    CompleteButton->SetActive(false);
    m_ShowsClaim = false;
    PlayerDataModule::Instance().CollectTask(m_Type);
    GetNode().SetAsLastSibling();
    if (TaskPanel* panel = GetNode().GetInParent<TaskPanel>()) panel->RowCollected();
}

void Task::Go() const {
    auto& ui = UIManager::Instance();
    const int level = PlayerDataModule::Instance().CurrentLevelNumber();
    switch (m_Type) {
        case TaskType::DailyTaskDailyChallenge:
        case TaskType::WeekTaskDailyChallenge:
            // The level number is the one being played, so at 15 the toast still shows and 16 is
            // the first that gets through. The panel stays open after a toast.
            if (level <= kDailyPuzzleLevel) return ShowToast("Open daily mode after passing 15 levels");
            GameManager::Instance()->DirectToGame(GameType::DailyMode, "", true);
            return ClosePanel();
        case TaskType::DailyTaskAdReward:
        case TaskType::WeekTaskAdReward:
            // The row may have been drawn while a video was possible, so this is asked again; if
            // not, the panel just closes.
            if (PurchaseManager::Instance().CheckCanShowVideo()) ui.ShowUI("Prefabs/FreeCoinsPanel");
            return ClosePanel();
        case TaskType::DailyTaskPurchase:
        case TaskType::WeekTaskPurchase:
            ClosePanel();
            ui.ShowUI("Prefabs/ShopPanel");
            return ClosePanel();
        case TaskType::DailyTaskDailyReward:
        case TaskType::WeekTaskDailyReward:
            ui.ShowUI("Prefabs/WeeklySignInPanel");
            return ClosePanel();
        case TaskType::DailyTaskEventLevels:
        case TaskType::WeekTaskEventLevels:
            if (level <= m_EventUnlockLevel) {
                return ShowToast(fmt::format("Open event puzzle after passing {} levels", m_EventUnlockLevel));
            }
            ui.ShowUI("Prefabs/ActivityPanel");
            return ClosePanel();
        // Tasks without a place of their own lead to the ordinary crossword levels.
        default:
            GameManager::Instance()->DirectToGame(GameType::CrossMode, "", true);
            return ClosePanel();
    }
}

}  // namespace lumi
