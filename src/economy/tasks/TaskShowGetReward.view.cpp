/*
 * Builds the reward pop-up in its two forms, with or without a collect button, and leaves it
 * hidden until TaskShowGetReward::Prepare activates it.
 */
#include "economy/tasks/TaskShowGetReward.h"

#include "data/assets/RewardIcon.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"

namespace lumi {

Placed<TaskShowGetReward> MakeTaskShowGetReward(const NodeRef& parent, std::string name, bool withCollectBtn) {
    const auto popup = Make<TaskShowGetReward>(parent, std::move(name)).Stretch();
    popup->m_BgImage = skin::Dimmer(popup, "BgImage", kBlack.WithAlpha(0));

    // The button needs room at the bottom, so its form is 160 taller and its contents sit higher:
    // the picture at 90 and the text at -80, against 30 and -140.
    const float height = withCollectBtn ? 720 : 560;
    const auto card = skin::Panel(popup, "Rect").Size(720, height);
    popup->m_Rect = card;
    skin::Ribbon(card, "Title", "REWARD", skin::kAmber).Size(420, 104).At(kTop, 0, 0);
    const float middle = withCollectBtn ? 90 : 30;
    const auto light = skin::Icon(card, "Light", "rays", 540).At(0, middle);
    light->SetColor(skin::kGold.WithAlpha(0.8f));
    popup->m_Light = light;
    // The four pictures share one spot over the light, as ShowRewardImage leaves at most one of
    // them active.
    popup->m_Coin = skin::Icon(card, "Coin", RewardIcon(GameRewardType::Coin), 220).At(0, middle);
    popup->m_Hint = skin::Icon(card, "Hint", RewardIcon(GameRewardType::Hint), 220).At(0, middle);
    popup->m_Bullseye = skin::Icon(card, "Bullseye", RewardIcon(GameRewardType::Bullseye), 220).At(0, middle);
    popup->m_Rocket = skin::Icon(card, "Rocket", RewardIcon(GameRewardType::Rocket), 220).At(0, middle);
    popup->m_Text = skin::Label(card, "Text", skin::kHeading.Sized(72)).Size(640, 96).At(0, middle - 170);
    if (withCollectBtn) popup->m_CollectBtn = skin::Button(card, "CollectBtn", "COLLECT").At(kBottom, 0, 110);

    popup.GetNode().SetActive(false);
    return popup;
}

}  // namespace lumi
