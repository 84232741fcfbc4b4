#pragma once

#include <optional>
#include <string_view>

#include "data/records/SaleInfo.h"
#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class Image;
class PurchaseInfoUI;
class Text;

/// Shows what a completed purchase brought, laid out by what the product holds, and once it has closed flies the
/// coins to the coin counter and the props into their buttons.
class PurchaseSuccessPanel : public UIBase {
public:
    static constexpr char kPath[] = "Prefabs/PurchaseSuccessPanel";

    /// The prop button under the tag takes at most five flying icons; its count rises by all of them.
    static void PlayAddPropAni(std::string_view tag, int count);

    Ref<Node> m_CoinRect;
    Ref<Node> m_PropContent;
    Ref<Node> m_ProductContent;
    Ref<Image> m_ProductImage;
    Ref<Text> m_CoinText;
    Ref<Text> m_HintText;
    Ref<Text> m_CustomText;
    Ref<Text> m_RocketText;
    Ref<ButtonTouchEffect> m_OKBtn;
    Ref<Node> m_WordPassObj;
    Ref<PurchaseInfoUI> m_HintPurchaseInfoUI;
    Ref<PurchaseInfoUI> m_CustomPurchaseInfoUI;
    Ref<PurchaseInfoUI> m_RocketPurchaseInfoUI;
    std::optional<SaleInfo> m_Product;

protected:
    void Start() override;
    void OnShow(const Params& params) override;
    void OnCloseOver() override;

private:
    void LayOut(const SaleInfo& info);
};

void BuildPurchaseSuccessPanel(Node& root);

}  // namespace lumi
