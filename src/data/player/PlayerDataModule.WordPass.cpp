/*
 * Runs the word pass: seasons of fixed length, experience that raises the pass level, and a ladder
 * of free and paid rewards. All its state is in stored preferences, so nothing has to be loaded
 * first and a new season begins by overwriting those values. `Resolve` turns a ladder index into
 * the row and track that are really meant, and both the state query and the claim go through it.
 * Claimed rows are kept as one list per track, which `Claims` reads and extends. Changes to the
 * season, experience or pass ownership raise an event once they are stored.
 */
#include <fmt/core.h>

#include <array>

#include "data/player/Counters.h"
#include "data/player/PlayerDataModule.h"
#include "engine/platform/Clock.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr int kSeasonDays = 14;
constexpr int kFirstDearLevel = 25;
constexpr int kCheapLevelExp = 50;
constexpr int kDearLevelExp = 100;
constexpr auto kSaleDialog = "Prefabs/WordPassSaleDialog";

/// The rows of one track whose rewards have been claimed.
class Claims {
public:
    explicit Claims(bool isPass)
        : m_Key(isPass ? GameDefine::WordPassGetPassReward : GameDefine::WordPassGetFreeReward),
          m_Rows(PlayerPrefsUtil::GetIntList(m_Key)) {}

    bool Has(int row) const { return std::ranges::find(m_Rows, row) != m_Rows.end(); }

    // With rows 0, 1 and 3 claimed, a search from 0 gives 2. The result may lie beyond the reached
    // level, so callers compare it themselves.
    int FirstOpenFrom(int row) const {
        while (Has(row)) ++row;
        return row;
    }

    // Does not look for duplicates; `ClaimWordPassReward` gets here only for a row that is not yet
    // in the list.
    void Add(int row) {
        m_Rows.push_back(row);
        PlayerPrefsUtil::SetIntList(m_Key, m_Rows);
    }

private:
    // Must stay declared before `m_Rows`: members are initialised in this order, and the list is
    // loaded with this key.
    const char* m_Key;
    std::vector<int> m_Rows;
};

// A ladder position after `Resolve`, where the row can lie beyond the last ladder row.
struct Cell {
    int row;
    bool isPass;
};

/// The ladder's last row stands for the first of the repeated free rewards that is still unclaimed.
Cell Resolve(int index, bool isPass) {
    // If the repeating row and the one after it are claimed, this gives the repeating row plus 2.
    // The track is forced to free because paid rewards end before this row.
    if (index == WordPassInfo::kRepeatingRow) return {Claims(false).FirstOpenFrom(index), false};
    return {index, isPass && index < WordPassInfo::kRepeatingRow};
}

void StartSeason(int season, DateTime today) {
    PlayerPrefsUtil::SetInt(GameDefine::WordPassSeason, season);
    // `today` is a midnight and the end day is exclusive: a season begun on the 1st ends as the
    // 15th begins.
    PlayerPrefsUtil::SetDateTime(GameDefine::WordPassEndDate, today.AddDays(kSeasonDays));
    PlayerPrefsUtil::SetIntList(GameDefine::WordPassGetFreeReward, {});
    PlayerPrefsUtil::SetIntList(GameDefine::WordPassGetPassReward, {});
    PlayerPrefsUtil::SetInt(GameDefine::WordPassCurrentLevel, 0);
    PlayerPrefsUtil::SetInt(GameDefine::WordPassCurrentExp, 0);
    PlayerPrefsUtil::SetBool(GameDefine::WordPassIsGetPass, false);
    PlayerPrefsUtil::SetBool(GameDefine::WordPassCurrentIsStart, false);
    PlayerPrefsUtil::SetBool(GameDefine::WordPassCurrentIsShowPass, false);
    // Comes last, so that listeners read the new season and not a mix of both.
    Raise(EventName::WORDPASS_REFRESH_PASSINFO);
}

}  // namespace

int PlayerDataModule::WordPassSeason() const {
    return PlayerPrefsUtil::GetInt(GameDefine::WordPassSeason);
}

DateTime PlayerDataModule::WordPassEndTime() const {
    return PlayerPrefsUtil::GetDateTime(GameDefine::WordPassEndDate);
}

int PlayerDataModule::WordPassCurrentLevel() const {
    return PlayerPrefsUtil::GetInt(GameDefine::WordPassCurrentLevel);
}

int PlayerDataModule::WordPassCurrentExp() const {
    return PlayerPrefsUtil::GetInt(GameDefine::WordPassCurrentExp);
}

// Levels 0 to 24 take 50 each, so level 25 is reached after 1250; from there on each takes 100.
int PlayerDataModule::GetLevelNeedExp(int level) {
    return level < kFirstDearLevel ? kCheapLevelExp : kDearLevelExp;
}

bool PlayerDataModule::WordPassIsGetPass() const {
    return PlayerPrefsUtil::GetBool(GameDefine::WordPassIsGetPass);
}

void PlayerDataModule::SetWordPassGetPass() {
    UIManager::Instance().CloseUI(kSaleDialog);
    PlayerPrefsUtil::SetBool(GameDefine::WordPassIsGetPass, true);
    Raise(EventName::WORDPASS_REFRESH_PASSINFO);
}

bool PlayerDataModule::WordPassCurrentIsStart() const {
    return PlayerPrefsUtil::GetBool(GameDefine::WordPassCurrentIsStart);
}

void PlayerDataModule::SetWordPassCurrentIsStart(bool shown) {
    PlayerPrefsUtil::SetBool(GameDefine::WordPassCurrentIsStart, shown);
}

bool PlayerDataModule::WordPassCurrentIsShowPass() const {
    return PlayerPrefsUtil::GetBool(GameDefine::WordPassCurrentIsShowPass);
}

void PlayerDataModule::SetWordPassCurrentIsShowPass(bool shown) {
    PlayerPrefsUtil::SetBool(GameDefine::WordPassCurrentIsShowPass, shown);
}

// Depends on the main game's level, not on the pass level.
bool PlayerDataModule::CheckWordPassIsUnlocked() const {
    return CurrentLevelNumber() >= GameDefine::WordPassUnlockedLevel;
}

void PlayerDataModule::UpdatePassTime(bool needClear) {
    const DateTime today = UtcNow().Date();
    if (needClear || today >= WordPassEndTime()) {
        // The number goes up by one however long the player was away, and the new season counts
        // from today.
        StartSeason(needClear ? 1 : SaturatingAdd(WordPassSeason(), 1), today);
    } else if (WordPassIsGetPass()) {
        // An owner of the pass needs no sale dialog, so it is marked as shown.
        SetWordPassCurrentIsShowPass(true);
    }
}

void PlayerDataModule::SetWordPassExp(int exp) {
    if (!CheckWordPassIsUnlocked()) return;
    // Has to run before the experience is added; an expired season would otherwise take it and
    // then be wiped.
    UpdatePassTime(false);
    // Read before the level rises. At level 24 with 40 experience, adding 20 makes 60: the need of
    // 50 is taken off, leaving 10 at level 25. Read afterwards, the need would be 100.
    const int need = GetCurrentNeedExp();
    if (AddToStored(GameDefine::WordPassCurrentExp, exp) >= need) {
        AddToStored(GameDefine::WordPassCurrentLevel, 1);
        AddToStored(GameDefine::WordPassCurrentExp, -need);
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::WordPass_Level_Up,
                                               std::to_string(WordPassCurrentLevel()));
    }
    Raise(EventName::WORDPASS_REFRESH_PASSINFO);
}

PassRewardState PlayerDataModule::GetWordPassState(int index, bool isPass) const {
    const Cell cell = Resolve(index, isPass);
    // Level 3 opens rows 0 to 2. On the repeating row, each level beyond it opens one more claim.
    if (cell.row < 0 || cell.row >= WordPassCurrentLevel()) return PassRewardState::Locked;
    if (Claims(cell.isPass).Has(cell.row)) return PassRewardState::Awarded;
    return !cell.isPass || WordPassIsGetPass() ? PassRewardState::Unlocked : PassRewardState::Locked;
}

GameRewardList PlayerDataModule::ClaimWordPassReward(int index, bool isPass) {
    if (GetWordPassState(index, isPass) != PassRewardState::Unlocked) return {};
    // Resolved once and kept, because after the claim is recorded the repeating index would lead
    // to the next row.
    const Cell cell = Resolve(index, isPass);
    // Repeated claims have rows beyond the ladder, so they share the definition of its last row.
    // Negative rows were already turned away as locked.
    const WordPassInfo& row = *WordPassInfo::GetPassInfo(std::min(cell.row, WordPassInfo::kRepeatingRow));
    GameRewardList rewards =
        cell.isPass ? WordPassInfo::GetRewardInfo(row.m_PurchaseType) : WordPassInfo::GetRewardInfo(row.m_FreeType);

    for (const GameRewardInfo& reward : rewards) GrantReward(reward, AnalyticPropCart::WordPass, true);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::WordPass_GetReward,
                                           fmt::format("{}_{}", cell.isPass ? "Pass" : "Free", cell.row));
    Claims(cell.isPass).Add(cell.row);
    // Asked after the claim is stored, since the answer is worked out from the stored lists.
    if (!CheckWordPassHasReward()) Raise(EventName::WORDPASS_HIDE_REWARDMARK);
    return rewards;
}

bool PlayerDataModule::CheckWordPassHasReward() const {
    return GetWordPassShowIndex() < WordPassCurrentLevel();
}

// At level 5 with free rows 0 to 2 and paid row 0 claimed, this gives 1 to an owner of the pass
// and 3 to others. With everything claimed it equals the level, which `CheckWordPassHasReward`
// takes as nothing left.
int PlayerDataModule::GetWordPassShowIndex() const {
    const int row = std::min(Claims(false).FirstOpenFrom(0), WordPassCurrentLevel());
    const int paidRow = Claims(true).FirstOpenFrom(0);
    // A finished paid track is left out; its first open row would be the repeating row, which
    // could lie below the level and look claimable.
    return WordPassIsGetPass() && paidRow < WordPassInfo::kRepeatingRow ? std::min(row, paidRow) : row;
}

GameRewardList PlayerDataModule::GetTurntableRewardInfoList() {
    using enum GameRewardType;
    const auto cells = std::to_array<GameRewardInfo>({{Hint, 1, 2},
                                                      {Coin, 100, 3},
                                                      {Coin, 9, 0},
                                                      {Coin, 50, 6},
                                                      {Rocket, 1, 2},
                                                      {Hint, 2, 2},
                                                      {Bullseye, 1, 3},
                                                      {Hint, 1, 3}});
    // The array takes its size from the list, so a cell added or removed without changing the
    // constant stops the build.
    static_assert(std::tuple_size_v<decltype(cells)> == GameDefine::LuckyPlateCellNum);
    return {cells.begin(), cells.end()};
}

}  // namespace lumi
