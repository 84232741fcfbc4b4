#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"

namespace lumi {

class ButtonTouchEffect;
class Text;
struct EventInfo;

/// The coin counter with its shop button. It only shows coins: the wallet credits those of `UI_EVENT_COIN_ANIMATION`,
/// once, however many counters there are.
class MoneyButton : public Component {
public:
    /// At most "99999".
    static std::string GetMoneyStr(int money);
    /// For coins credited ahead of their flight: the counters leave them out until they are released.
    static void HoldBack(int coins);
    static void Release(int coins);

    /// Binds the shop button.
    void AddListener(Action shoppingCartButtonClick);
    void ControllerBtnEnable(bool state);
    Node& GetCoinIcon() const { return *CoinIconTrf; }
    Node& CoinCollectParent() const { return *m_CoinCollectParent; }

    /// One coin flies from a world position to the icon.
    void StartCoinAnimation(Vector2 startPosition, Action completeCallback, float coinSize, float flyTime);
    /// A burst of coins, drawn over any dialog. On a hidden counter only the label changes, with no callback.
    void StartCoinAnimationUpDialog(Vector2 startPosition, int number, float callbackDelayTime,
                                    Action completeCallback = {});

    Ref<Text> CoinText;
    Ref<ButtonTouchEffect> ShoppingButton;
    Ref<Node> CoinIconTrf;
    Ref<Node> SaleImage;
    Template m_CoinObj;
    /// Lies on the icon.
    Ref<Node> m_CoinCollectParent;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ShowMoney();
    void MoneyChange();
    void AddCoinAnimation(const EventInfo& info);
    void RefreshSaleSignal();
    Routine Burst(Vector2 startPosition, int number, float callbackDelayTime, Action completeCallback);
    void CatchCoin(Node& coin);

    Tween tweener;
};

/// A counter in its usual place: anchored (0, -78) from the parent's top right corner, by its right edge. It is 350 by
/// 120 with its margin, so at anchored x 380 it is off the screen.
Placed<MoneyButton> MakeMoneyButton(const NodeRef& parent, std::string name);

}  // namespace lumi
