#pragma once

#include <optional>

#include "data/records/SaleInfo.h"
#include "economy/purchase/PurchaseRecords.h"
#include "frame/dialogs/UIBase.h"

namespace lumi {

class Button;
class ButtonTouchEffect;
class Image;
class SaleUI;
class Text;
class Timer;
struct EventInfo;

/// One live sale offer with its countdown, either as a dialog or as a row of the shop. It buys the offer, removes it
/// when it ends, and as a dialog flies back into the button that the player can find it under again.
class SalePanel : public UIBase {
public:
    enum class From { Dialog, ShopItem };

    static constexpr char kDialogPath[] = "Prefabs/SaleDialog";
    static constexpr char kItemPath[] = "Prefabs/ShopSaleItem";
    /// The dialog's size for an offer of two rows of contents; one of one row is a row shorter.
    static constexpr Vector2 kDialogSize{900, 1240};
    /// The height of the picture's middle over the dialog's, in that size.
    static constexpr float kDialogPictureY = 230;

    /// The first parameter is the offer's `SaleTimeData`.
    void OnShow(const Params& params) override;
    void SetDoneListener(Action action) { m_DestroyAction = std::move(action); }

    From m_From = From::Dialog;
    Ref<ButtonTouchEffect> CloseButton;
    Ref<ButtonTouchEffect> BuyButton;
    /// The whole of a shop row.
    Ref<Button> AllButton;
    Ref<Text> Title;
    Ref<Text> TipText;
    Ref<Text> CoinText;
    Ref<Text> LightText;
    Ref<Text> BullseyeText;
    Ref<Text> RocketText;
    Ref<Text> TimeText;
    Ref<Text> ButtonText;
    Ref<Image> GiftImage;
    /// Where the picture stands, over the contents.
    Ref<Node> m_PictureSpot;
    Ref<Node> LightObj;
    Ref<Node> BullseyeObj;
    Ref<Node> RocketObj;
    Ref<Node> m_CommonSaleObj;
    Ref<Node> m_WordPassObj;
    Ref<SaleUI> m_SaleUI;
    Action m_DestroyAction;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetCountTexts(const SaleInfo& info);
    void FitDialogTo(const SaleInfo& info);
    void UpdateTime();
    void OnTimeUpdateDone();
    void OnClickClose();
    void FlyInto(const Node& target, bool intoSaleButton);
    void OnClickBuy();
    void BuySuccess(const EventInfo& info);

    std::optional<SaleTimeData> m_SaleData;
    const SaleInfo* m_SaleInfo = nullptr;
    Ref<Timer> m_Timer;
    Sequence sequence;
    bool m_IsEnded = false;
};

void BuildSaleDialog(Node& root);
void BuildShopSaleItem(Node& root);

}  // namespace lumi
