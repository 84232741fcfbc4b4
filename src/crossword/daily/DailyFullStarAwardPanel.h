#pragma once

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class Text;

/// The award for a day's third star: 30 coins, paid once. The calendar screen goes on with its gifts only once this
/// dialog has closed, whether the coins were taken or not.
class DailyFullStarAwardPanel : public UIBase {
public:
    static constexpr char kPath[] = "Prefabs/DailyFullStarAwardPanel";
    static constexpr int kCoins = 30;

    Ref<ButtonTouchEffect> ReceiveBtn;
    Ref<Node> CoinIcon;
    Ref<Text> coinReward;

protected:
    void Start() override;
    void OnResiterCallback(const std::vector<Action>& Callbacks) override;
    void OnCloseOver() override;

private:
    void ReceiveClick();
    void DelayClose();

    Action CloseCallBack;
    bool m_Received = false;
};

}  // namespace lumi
