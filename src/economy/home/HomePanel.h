#pragma once

#include <array>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace lumi {

class ButtonTouchEffect;
class CanvasGroup;
class Iridel;
class MoneyButton;
class RemindMark;
class Text;
class WordPassButton;

/// The screen between games: the level, the points, the coins, and a button to every feature. It shows only the
/// buttons that the player's level has opened, marks what waits, opens at most one pop-up when it starts, and plays
/// its entry and leave animations around the full-screen dialogs and scenes that it opens.
class HomePanel : public Component {
public:
    static constexpr char kAniId[] = "HomePanelAni";
    static constexpr char EventMarkShowTime[] = "EventMarkShowTime";
    static constexpr char SendGoodUserEvent[] = "SendGoodUserEvent";
    static constexpr char SendWillPurchaseEvent[] = "SendWillPurchaseEvent";

    void PlayAni();
    /// The leave animation, then the callback. A second call replaces the first, whose callback never runs.
    void TransitionAni(Action callback);
    void ControllerBtnEnable(bool state);
    void ShowHomeDialogUI();

    Ref<CanvasGroup> m_CanvasGroup;
    Ref<ButtonTouchEffect> SettingBtn;
    Ref<MoneyButton> ShopBtn;
    Ref<ButtonTouchEffect> WeeklySignInBtn;
    Ref<ButtonTouchEffect> ActivityBtn;
    Ref<ButtonTouchEffect> UserBtn;
    Ref<ButtonTouchEffect> RankListBtn;
    Ref<ButtonTouchEffect> m_TaskBtn;
    Ref<ButtonTouchEffect> m_ExploreBtn;
    Ref<ButtonTouchEffect> LevelBtn;
    Ref<ButtonTouchEffect> DailyGameBtn;
    Ref<WordPassButton> m_WordPassBtn;
    Ref<Iridel> m_Iridel;
    Ref<Text> LevelText;
    Ref<Text> DailyMonthText;
    Ref<Text> DailyDayText;
    Ref<RemindMark> m_WeeklySignInMark;
    Ref<RemindMark> m_TaskCanRewardMark;
    Ref<RemindMark> m_EventMark;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// A side button and the place the scene gives it.
    struct SideButton {
        Ref<Node> rect;
        Vector2 home{0};
        /// Where it stands while the screen is hidden.
        Vector2 away{0};
    };

    void BindButtons();
    void RecvLoginSuccess();
    void UpdateTaskMark();
    void WeeklySignInSigned();
    void ShowWordPassAni();
    /// Puts every button in place, or hidden away: where the leave and the entry animations begin.
    void SetRestingState(bool shown);
    /// The buttons at the sides, which slide in and out.
    std::array<const SideButton*, 6> SideButtons() const;
    /// The buttons in the corners, which grow in and shrink away.
    std::array<NodeRef, 3> CornerButtons() const;
    void SendRemoteUserEvents();
    /// Sends the event, then leaves and opens the dialog.
    void LeaveTo(const char* dialogPath);

    void OnClickActivity();
    void OnClickDaily();
    void OnClickLevel();

    std::string m_CurrentLevel;
    SideButton m_SettingRect;
    SideButton m_ShopRect;
    SideButton m_WeeklyRect;
    SideButton m_ActivityRect;
    SideButton m_RankRect;
    SideButton m_TaskRect;
    Sequence m_Sequence;
};

/// The "Home" scene.
void BuildHomeScene(Node& root);

}  // namespace lumi
