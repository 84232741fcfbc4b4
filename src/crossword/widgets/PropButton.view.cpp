/*
 * Builds the button of one prop, with a lookup that turns the prop into a picture and a tag. The
 * component receives the nodes it will switch, move and fill, and a builder for the icons that fly
 * in. The prop itself is not bound here: that takes a call of `AddListener`, which also writes the
 * price and the count.
 */
#include "crossword/widgets/PropButton.h"

#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"

namespace lumi {
namespace {

struct PropLook {
    // Only a view, which the builder of flying icons keeps for as long as the button lives, so it
    // must point to a literal.
    std::string_view icon;
    std::string tag;
};

PropLook LookOf(PropType propType) {
    using enum PropType;
    // Has no default, so a compiler that checks enum switches can point out a prop without a look.
    switch (propType) {
        case RandomHint:
            return {"hint", "RandomPropBtn"};
        case CustomHint:
            return {"bullseye", "CustomPropBtn"};
        case RocketHint:
            return {"rocket", "RocketPropBtn"};
        case SearchRandomHint:
        case SwipeHintCell:
        case LineHintLetter:
            return {"hint", {}};
        case SearchWinnower:
            return {"🌪", {}};
        case SwipeChangeLayout:
        case LineShuffle:
            return {"🔀", {}};
        case SwipeHintLetter:
            return {"🔍", {}};
        case SearchRocket:
            return {"rocket", {}};
        case LineHintWord:
            return {"🔤", {}};
    }
    return {};
}

}  // namespace

Placed<PropButton> MakePropButton(const NodeRef& parent, std::string name, PropType propType) {
    const PropLook look = LookOf(propType);
    const auto prop = Make<PropButton>(parent, std::move(name)).Size(136).Tagged(look.tag);
    const auto button = skin::RoundButton(prop, "UseBtn", look.icon);
    prop->m_UseBtn = button;
    prop->m_Icon = button.GetNode().Find("Icon");
    // Used while the price shows; an owned prop puts the icon at 0.
    prop->m_IconNormalRectY = 8;

    const auto price = skin::Pill(button, "PriceObj", skin::kCream).Size(128, 46).At(kBottom, 0, 0);
    skin::Icon(price, "Coin", "coin", 34).At(kLeft, 25, 0);
    prop->m_PriceText = skin::Label(price, "PriceText", skin::kAmount.Sized(32)).Stretch(44, 0, 10, 0);
    prop->m_PriceObj = price;

    // Hidden while the price shows, which is the state for none owned; `UpdatePropCount` swaps the
    // two.
    const auto count = skin::Pill(button, "FreeObj", skin::kGreen).Size(56).At(kBottomRight, -16, 16).Hidden();
    skin::Border(count, "Rim", skin::kCream, Sprite::kFullyRound, 3);
    prop->m_CountText =
        skin::Label(count, "CountText", skin::LettersOn(skin::kLight.Sized(34), skin::kGreen)).Stretch(6);
    prop->m_FreeObj = count;

    // Copies the icon, because the builder runs long after `look` has gone.
    prop->m_AnmationObj = [icon = look.icon](Node& root) {
        Placed(root).With<Canvas>(SortLayer::Dailog, 50).With<Image>(skin::IconSprite(icon));
    };
    return prop;
}

}  // namespace lumi
