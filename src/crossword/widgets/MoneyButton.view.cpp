#include "crossword/widgets/MoneyButton.h"

#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"

namespace lumi {

Placed<MoneyButton> MakeMoneyButton(const NodeRef& parent, std::string name) {
    constexpr int kOverDialogs = 50;
    const auto counter =
        Make<MoneyButton>(parent, std::move(name)).Size(350, 120).Pivot(kRight).At(kTopRight, 0, -skin::kTopBarInset);

    const auto button = skin::Pressable(counter, "ShoppingButton", {316, 86}).At(kRight, -185, 0);
    counter->ShoppingButton = button;
    skin::Pill(button, "Face", skin::kGlass).Stretch();
    counter->CoinIconTrf = skin::Icon(button, "CoinIconTrf", "coin", 70).At(kLeft, 43, 0);
    // Clear of the coin and the plus, even at five digits.
    counter->CoinText = skin::Label(button, "CoinText", skin::kLight).Stretch(80, 8, 80, 8);
    const auto plus = skin::Pill(button, "Plus", skin::kGreen).Size(66).At(kRight, -43, 0);
    skin::Symbol(plus, "Icon", "add", 46);

    const auto sale = skin::Pill(button, "SaleImage", skin::kCoral).Size(104, 40).At(kBottomRight, -48, -10);
    skin::Label(sale, "Text", skin::LettersOn(skin::kLight.Sized(30), skin::kCoral), "SALE").Stretch(8, 0, 8, 0);
    counter->SaleImage = sale.Hidden();

    // Beside the button, so that neither its squeeze nor the icon's bounce moves coins in flight.
    counter->m_CoinCollectParent =
        Make<Canvas>(counter, "CoinCollectParent", SortLayer::Dailog, kOverDialogs).At(kRight, -300, 0);
    counter->m_CoinObj = [](Node& root) { Placed(root).Size(70).With<Image>(skin::IconSprite("coin")); };
    return counter;
}

}  // namespace lumi
