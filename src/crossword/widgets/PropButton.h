#pragma once

#include <string>

#include "data/records/Currency.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"

namespace lumi {

class ButtonTouchEffect;
class Text;

/// The button of one prop. It shows how many the player owns, or else the price, and a click pays with whichever
/// there is or opens the shop.
class PropButton : public Component {
public:
    /// Binds the prop. A click does nothing while `checkAction` gives false; both actions may be empty.
    void AddListener(PropType propType, Callback<bool()> checkAction, Action useAction);
    void UpdatePropCount(int num);
    void SetInteractable(bool interactable);
    void OnClickUseBtn();
    /// Pays and runs the use action. The bullseye is paid for later, by the board, once it has a target.
    void UseProp(bool useCoin);
    /// Flies granted props from a world position into the button, then shows the stored count.
    void StartAddAnimation(Vector2 startPosition, int number, Action completeCallback, bool needRandom);

    Ref<ButtonTouchEffect> m_UseBtn;
    Ref<Node> m_Icon;
    Ref<Node> m_PriceObj;
    Ref<Node> m_FreeObj;
    Ref<Text> m_PriceText;
    Ref<Text> m_CountText;
    Template m_AnmationObj;
    /// How far the icon stands up to make room for the price.
    float m_IconNormalRectY = 0;

protected:
    void Awake() override;

private:
    Routine FlyIn(Vector2 startPosition, int number, Action completeCallback, bool needRandom);

    PropType m_PropType = PropType::RandomHint;
    Callback<bool()> m_CheckAction;
    Action m_UseAction;
};

/// A round button, 140 across, with that prop's picture; its price hangs 25 below. The three owned props get the tags
/// "RandomPropBtn", "CustomPropBtn" and "RocketPropBtn".
Placed<PropButton> MakePropButton(const NodeRef& parent, std::string name, PropType propType);

}  // namespace lumi
