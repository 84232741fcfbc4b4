#pragma once

#include "data/records/Task.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Placed.h"

namespace lumi {

class ButtonTouchEffect;
class Image;
class Slider;
class Text;
struct EventInfo;

/// One row of the tasks panel: a task of the shown tab, its progress and experience, and a button that leads to where
/// the task is done or collects it once done.
class Task : public Component {
public:
    static constexpr auto kPanelPath = "Prefabs/QuestListPanel";

    void InitTaskUI(TaskType type);
    void OnUIRefresh(const EventInfo& info);
    void OnButtonClick();
    TaskType Type() const { return m_Type; }

    Ref<Text> m_Text;
    Ref<Slider> Progress;
    Ref<Text> m_ProgressText;
    Ref<Text> m_AddExpText;
    Ref<Node> m_RewardedMark;
    Ref<ButtonTouchEffect> CompleteButton;
    Ref<Image> m_BtnImage;
    Ref<Text> m_BtnText;
    Color m_GoColor;
    Color m_CollectColor;

protected:
    void Start() override;

private:
    const TaskBean& Bean() const;
    void ShowProgress();
    void Collect();
    void Go() const;

    TaskType m_Type = TaskType::DailyTaskLevel;
    int m_EventUnlockLevel = 0;
    /// Whether the button offers to collect: checked against the live record before it is acted on.
    bool m_ShowsClaim = false;
    bool m_IsInited = false;
};

Placed<Task> MakeTask(const NodeRef& parent, std::string name);

}  // namespace lumi
