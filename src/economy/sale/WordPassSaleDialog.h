#pragma once

#include <string>

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class Text;

/// Sells the word pass from the pass's own screens; it closes once the pass is owned.
class WordPassSaleDialog : public UIBase {
public:
    static constexpr char kPath[] = "Prefabs/WordPassSaleDialog";

    Ref<ButtonTouchEffect> m_CloseBtn;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<Text> m_PriceText;
    std::string m_WordPassID = "word_pass";

protected:
    void OnShow(const Params& params) override;
    void Start() override;

private:
    void OnClickBuy();
};

void BuildWordPassSaleDialog(Node& root);

}  // namespace lumi
