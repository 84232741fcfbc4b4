/*
 * Decides how a click on a prop button is paid for and shows what the player has left.
 * `AddListener` has to bind the prop first, as it supplies the price, the count and both actions;
 * after that, changes of the count arrive by event. A click must pass the check, then spends an
 * owned prop, else coins, else leads to the shop. Granted props fly in as icons, and the stored
 * count is read again at the end.
 */
#include "crossword/widgets/PropButton.h"

#include "crossword/widgets/CoinFlight.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameSceneManager.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr float kFlyInterval = 0.05f;
constexpr int kScatterReach = 100;
constexpr float kScatterTime = 0.4f;
constexpr float kFlyTime = 0.5f;

}  // namespace

void PropButton::Awake() {
    // Bound once to a fixed handler, so a later `AddListener` only has to replace the actions.
    m_UseBtn->AddListener({this, &PropButton::OnClickUseBtn});
}

void PropButton::AddListener(PropType propType, Callback<bool()> checkAction, Action useAction) {
    m_PropType = propType;
    m_CheckAction = std::move(checkAction);
    m_UseAction = std::move(useAction);
    auto& player = PlayerDataModule::Instance();
    player.AddPropNumChangeEvent(propType, {this, &PropButton::UpdatePropCount});
    // Fills the label now, without waiting for the first change of the count.
    UpdatePropCount(player.GetPropNum(propType));
    m_PriceText->SetText(std::to_string(PlayerDataModule::GetPropPrice(propType)));
}

void PropButton::UpdatePropCount(int num) {
    const bool owned = num > 0;
    m_CountText->SetText(std::to_string(num));
    // With none owned the icon is raised and the price shows; from one upwards the icon sits at 0
    // and the count takes the place of the price.
    m_Icon->SetAnchoredPosition({m_Icon->AnchoredPosition().x, owned ? 0 : m_IconNormalRectY});
    m_PriceObj->SetActive(!owned);
    m_FreeObj->SetActive(owned);
}

void PropButton::SetInteractable(bool interactable) {
    m_UseBtn->ControllerBtnEnable(interactable);
}

void PropButton::OnClickUseBtn() {
    if (m_CheckAction && !m_CheckAction()) return;
    auto& player = PlayerDataModule::Instance();
    if (player.GetPropNum(m_PropType) > 0) {
        UseProp(false);
    } else if (player.IsMoneyEnough(m_PropType)) {
        UseProp(true);
    } else {
        player.WantUseProp(m_PropType);
        UIManager::Instance().ShowUI("Prefabs/ShopPanel");
    }
}

void PropButton::UseProp(bool useCoin) {
    // Payment comes before the use action, which thus finds the count or balance already reduced.
    // For `CustomHint` nothing has been taken yet when the action runs.
    if (m_PropType != PropType::CustomHint) {
        auto& player = PlayerDataModule::Instance();
        const std::string& scene = GameSceneManager::Instance().GetCurrentSceneName();
        if (useCoin) {
            player.UpdateMoney(-PlayerDataModule::GetPropPrice(m_PropType), ResourceType::Spend, true,
                               scene + "-" + NameOf(m_PropType));
        } else {
            player.UsePropNum(m_PropType, ResourceType::Spend, scene, 1);
        }
    }
    m_UseAction();
}

void PropButton::StartAddAnimation(Vector2 startPosition, int number, Action completeCallback, bool needRandom) {
    Log("CoinProducter canProduct = true");
    Log("CoinProducter coins = {}", number);
    // On a hidden button nothing flies, and `completeCallback` is not called.
    if (GetNode().ActiveInHierarchy())
        StartRoutine(FlyIn(startPosition, number, std::move(completeCallback), needRandom));
}

Routine PropButton::FlyIn(Vector2 startPosition, int number, Action completeCallback, bool needRandom) {
    for (int started = 0; started < number; ++started) {
        co_await Seconds(kFlyInterval);
        // Scales the whole position, so the spread grows with the distance from the world's
        // origin: a start at x 400 varies from 360 to 440.
        const Vector2 start = startPosition * (needRandom ? Rng().Range(0.9f, 1.1f) : 1);
        Node& icon = NewFlyer(m_AnmationObj, this, start);
        Sequence(icon)
            .Append(MoveBy(icon, RandomScatter(kScatterReach), kScatterTime))
            .Append(FlyOnArc(icon, Space::World, start, GetNode().Position(), kFlyTime))
            .OnComplete({&icon, [&icon] { LandFlyer(icon); }});
    }
    // Runs from the start of the last icon, whose own flight takes 0.9 s, so the count changes
    // while the last icons are still in the air.
    co_await Seconds(kFlyTime);
    // Reads the stored count instead of adding `number`, so props already shown through the change
    // event are not counted twice.
    UpdatePropCount(PlayerDataModule::Instance().GetPropNum(m_PropType));
    completeCallback();
}

}  // namespace lumi
