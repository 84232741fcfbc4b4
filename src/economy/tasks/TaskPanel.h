#pragma once

#include <array>

#include "data/records/Task.h"
#include "engine/core/Color.h"
#include "engine/platform/DateTime.h"
#include "frame/dialogs/FullScreenDialog.h"

namespace lumi {

class Button;
class RemindMark;
class Task;
class TaskProgress;
class Text;

/// The daily and the weekly tasks, each tab with its chest bar and the time its tasks have left.
class TaskPanel : public FullScreenDialog {
public:
    static constexpr auto kPath = "Prefabs/QuestListPanel";
    static constexpr Color CheckedColor = Color::Hex(0xe0f5ff);
    static constexpr Color UnCheckedColor = Color::Hex(0x0398cd);

    TaskPanel() { m_CloseSlide = CloseSlide::AroundAnimations; }

    void UpdateState();
    DateTime GetEndTime() const;
    void ShowRemainTime();
    void HideShowReward();
    void OnClickDailyTabBtn();
    void OnClickWeekTabBtn();
    bool IsDailyPanel() const { return m_IsDailyPanel; }
    /// A collected row moves to the bottom. The rows are busy until they have settled, and a busy row takes no tap,
    /// so that the row that slides under the finger does not take the taps meant for the one collected.
    void RowCollected();
    bool AreRowsBusy() const { return m_RowsBusy; }

    Ref<TaskProgress> m_Progress;
    Ref<Text> m_RemainTime;
    Ref<Node> m_SelectRect;
    Ref<Button> m_DailyTabBtn;
    Ref<Button> m_WeeklyTabBtn;
    Ref<Button> m_BgBtn;
    Ref<Text> m_DailyText;
    Ref<Text> m_WeeklyText;
    Ref<RemindMark> m_WeeklyMark;
    Ref<Node> m_ScrollContent;
    /// In the order of the kinds of a set.
    std::array<Ref<Task>, kTasksPerSet> m_Tasks;

protected:
    void OnShow(const Params& params) override;
    void Start() override;
    void OnDisable() override;
    void OnClickCloseBtn() override;
    void OnCloseOver() override;

private:
    void UpdateTaskList();
    Routine CountDown();
    Routine SettleRows();

    bool m_IsDailyPanel = true;
    DateTime m_EndTime;
    int m_EventUnlockLevel = 0;
    bool m_RowsBusy = false;
    RoutineHandle m_Settling;
};

/// When the tasks of the day or of the week that is on at `now` are over: the next UTC midnight, or the next Sunday.
DateTime TaskEndTime(DateTime now, bool isDaily);

void BuildTaskPanel(Node& root);

}  // namespace lumi
