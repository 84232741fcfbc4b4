/*
 * Keeps a drawn gift as text in the preferences until it is paid. Owe settles an older gift
 * through Pay before it writes the new one, as there is a single key for both. Pay reads the gift
 * back through Owed.
 */
#include "crossword/complete/SceneryGift.h"

#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "engine/core/Strings.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"

namespace lumi::SceneryGift {

// Stored as the reward's kind and count: "Rocket 2".
void Owe(const GameRewardInfo& gift) {
    // One left by a scene that went without its panel's leave is not lost to the next.
    Pay();
    PlayerPrefsUtil::SetString(GameDefine::OwedSceneryGift,
                               fmt::format("{} {}", NameOf(gift.m_RewardType), gift.m_Count));
}

std::optional<GameRewardInfo> Owed() {
    const std::string text = PlayerPrefsUtil::GetString(GameDefine::OwedSceneryGift);
    const auto space = text.find(' ');
    if (space == std::string::npos) return std::nullopt;
    // "Rocket 2" splits at index 6 into the kind "Rocket" and the count "2". If either part cannot
    // be parsed, nothing counts as owed.
    const auto type = ParseEnum<GameRewardType>(std::string_view(text).substr(0, space));
    const auto count = ParseInt(text.substr(space + 1));
    if (!type || !count) return std::nullopt;
    return GameRewardInfo{*type, *count};
}

void Pay(std::optional<Vector2> coinsFrom) {
    const auto gift = Owed();
    // The key goes after the gift has been read and before it is paid, so a second call finds
    // nothing. Text that Owed could not read is cleared here too.
    PlayerPrefsUtil::DeleteKey(GameDefine::OwedSceneryGift);
    if (!gift) return;
    if (gift->m_RewardType == GameRewardType::Coin && coinsFrom) {
        const std::string place = NameOf(AnalyticCoinCart::CrossCompleteReward);
        return Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{*coinsFrom, gift->m_Count, place});
    }
    // Coins without a starting point are granted here as well, which is the way Owe settles an
    // older gift.
    PlayerDataModule::Instance().GrantReward(*gift, AnalyticPropCart::CrossCompleteReward, true);
}

}  // namespace lumi::SceneryGift
