/*
 * Decides when the rating prompt appears, and shows it. `ShouldShowGuideScore` judges a plain
 * state without touching storage; `TryShowGuideScore` gathers that state, asks it and records the
 * showing.
 */
#include "economy/settings/GuideScoreRule.h"

#include "economy/settings/GuideScorePanel.h"
#include "engine/platform/Clock.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {

bool ShouldShowGuideScore(const GuideScoreState& state) {
    if (state.totalGameDay <= 0 || state.isAnswered) return false;
    // With no earlier date the current one stands in, which makes this false and holds back the
    // second and third prompts.
    const bool isAnotherDay = state.lastShown.value_or(state.now).DayOfYear() != state.now.DayOfYear();
    // Each prompt asks for more than the one before. With a first level of 20 they need game day 3
    // and level 20, day 4 and level 30, then day 7 and level 40. After three there are no more.
    switch (state.shownCount) {
        case 0:
            return state.totalGameDay > 2 && state.level >= state.firstLevel;
        case 1:
            return state.totalGameDay > 3 && isAnotherDay && state.level >= state.firstLevel + 10;
        case 2:
            return state.totalGameDay > 6 && isAnotherDay && state.level >= state.firstLevel + 20;
        default:
            return false;
    }
}

bool TryShowGuideScore(int level) {
    // Without a game manager the day count is 0, which rules the prompt out.
    const GameManager* game = GameManager::Instance().Get();
    const std::string last = PlayerPrefsUtil::GetString(GameDefine::LastGuideScoreTime);
    const GuideScoreState state{
        .shownCount = PlayerPrefsUtil::GetInt(GameDefine::GuideScoreNum),
        .totalGameDay = game ? game->TotalGameDay : 0,
        .level = level,
        .firstLevel = FirebaseRemoteConfig::Instance().GuideScoreLevel(),
        .isAnswered = GameDefine::IsGuideScoreSuccess.Get(),
        .lastShown = last.empty() ? std::nullopt : DateTime::Parse(last),
        .now = UtcNow(),
    };
    if (!ShouldShowGuideScore(state)) return false;
    // Count and time are stored as the prompt opens, so one that is closed without an answer still
    // uses up a turn.
    PlayerPrefsUtil::SetInt(GameDefine::GuideScoreNum, state.shownCount + 1);
    PlayerPrefsUtil::SetDateTime(GameDefine::LastGuideScoreTime, state.now);
    UIManager::Instance().ShowUI(GuideScorePanel::kPath);
    return true;
}

}  // namespace lumi
