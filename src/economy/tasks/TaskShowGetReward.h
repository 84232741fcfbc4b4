#pragma once

#include <string>

#include "data/records/Task.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"

namespace lumi {

class ButtonTouchEffect;
class Image;
class Text;

/// The pop-up that shows what a chest or a monthly gift gave. A chest's stays until it is collected; a gift's grows
/// from where the gift was, waits and goes by itself.
class TaskShowGetReward : public Component {
public:
    /// Shows the picture of that kind alone; another value shows none.
    void ShowRewardImage(TaskRewardType type);
    /// Until the collect button is pressed.
    void ShowGetReward(const TaskRewardInfo& info);
    /// From a world position, for two seconds; `onStart` runs once it has grown.
    void ShowGetReward(const TaskRewardInfo& info, Vector2 startPos, Action onStart = {});
    void OnCollectBtnClick();

    Ref<Node> m_Rect;
    Ref<Image> m_BgImage;
    Ref<Node> m_Light;
    Ref<Text> m_Text;
    Ref<Node> m_Coin;
    Ref<Node> m_Hint;
    Ref<Node> m_Bullseye;
    Ref<Node> m_Rocket;
    /// None in the form that goes by itself.
    Ref<ButtonTouchEffect> m_CollectBtn;
    Ref<Node> m_Show;

protected:
    void Start() override;

private:
    /// Readies the pop-up at a world position, grown to nothing.
    void Prepare(const TaskRewardInfo& info, Vector2 startPos);
    Sequence Grow();
    void Hide();
    Routine PlayLightLoop();

    Sequence m_Sequence;
    RoutineHandle m_LightLoop;
};

/// A hidden pop-up over all of its parent, with a collect button unless `withCollectBtn` is false.
Placed<TaskShowGetReward> MakeTaskShowGetReward(const NodeRef& parent, std::string name, bool withCollectBtn = true);

}  // namespace lumi
