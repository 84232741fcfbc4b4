/*
 * Offers a welcome gift whose size depends on the economy setting, and hands it over when the
 * button is pressed. m_Coins holds the amount from Start until Collect takes it.
 */
#include "economy/gifts/HandselCoinsPanel.h"

#include <fmt/core.h>

#include "data/records/Currency.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {

void HandselCoinsPanel::Start() {
    m_Coins = FirebaseRemoteConfig::Instance().IsRevampTheEconomy() ? 600 : 800;
    des->SetText(fmt::format("Welcome gift for you \r\n {} FREE coins!", m_Coins));
    num->SetText(fmt::format("+{}", m_Coins));
    // Set as the gift is shown, not when it is collected.
    GameDefine::Show12LevelGift.Set(true);
    CollectButton->AddListener({this, &HandselCoinsPanel::Collect});
}

void HandselCoinsPanel::Collect() {
    // The global button lock may open the button again before the dialog has gone.
    if (m_Coins == 0) return;
    // The exchange passes the amount on and leaves 0 behind: the first press sends 800, and a
    // second one stops at the check above.
    Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{CoinImage->GetNode().Position(), std::exchange(m_Coins, 0),
                                                          NameOf(AnalyticCoinCart::CrossLevel_12)});
    CollectButton->ControllerBtnEnable(false);
    DelayedCall(0.5f, {this, &UIBase::CloseSelf});
}

}  // namespace lumi
