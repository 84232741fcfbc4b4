#pragma once

#include <array>

#include "engine/platform/DateTime.h"
#include "frame/dialogs/UIBase.h"

namespace lumi {

class Button;
class ButtonTouchEffect;
class CanvasGroup;
class Image;
class SignInItem;
class Text;

/// The weekly sign-in: seven days of rewards, one claimed per UTC day, and the time its window has left.
class WeeklySignInPanel : public UIBase {
public:
    static constexpr auto kPath = "Prefabs/WeeklySignInPanel";
    static constexpr int kDays = 7;

    void OnClickSignInBtn();
    void ShowClaimBtn();
    void OnClickCloseBtn();

    /// Day 1 first.
    std::array<Ref<SignInItem>, kDays> m_SignInArrays;
    Ref<Node> m_RewardContent;
    /// What the claimed rewards stand on in the reward area; shown at the claim.
    Ref<Image> m_RewardBg;
    Ref<CanvasGroup> m_SignInCanvasGroup;
    Ref<Text> m_RemainText;
    Ref<Button> m_SignInBtn;
    Ref<ButtonTouchEffect> m_ClaimBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;
    /// The day claimed today, or to be claimed today.
    int m_TodayIndex = 0;
    /// The coins of a claim made while the dialog is open.
    int m_RewardCoinsNum = 0;

protected:
    void OnShow(const Params& params) override;
    void Start() override;

private:
    void Close();
    Routine PlayRemainCountDown();
};

/// The midnight that ends the seventh day of a window that began on that UTC day of the year.
DateTime SignInWindowEnd(DateTime now, int startDay);

void BuildWeeklySignInPanel(Node& root);

}  // namespace lumi
