#pragma once

#include <optional>

#include <string>
#include <vector>

#include "crossword/WordRegionBase.h"
#include "crossword/daily/DailyStarRules.h"
#include "data/database/DBManager.h"
#include "engine/platform/DateTime.h"

namespace lumi {

class DailyButterfly;
class DailyGamePanel;
class DailyRewardBox;

/// The level controller of the daily puzzle: the crossword's board, on which a butterfly marks the letter whose word
/// earns the next star, up to ten a level and three a day. Today's puzzle also hides a reward box on a crossing cell.
/// The scene opens on the calendar, which hands this board the chosen day; the board gives back the day's result.
/// Each group of private members below has a source file of its own.
class DailyWordRegion : public WordRegionBase {
public:
    static constexpr Vector2 animOffset2{160, 0};

    /// Opens the board on a day's record, unless it is opening or closing.
    void LoadLevel(DailyData TDailyData);
    void RefreshPlayGameState(bool State);
    void ControllerBtnEnable(bool State);
    void BackBtnClick();

    bool IsInGame() const { return m_IsInGame; }
    int StarCount() const;
    const DailyData& CurDailyData() const { return m_CurDailyData; }
    LetterCell* CurStarCell() const { return m_CurStarCell.Get(); }
    DailyRewardBox* CurRewardBox() const { return m_CurRewardBox.Get(); }

    Ref<DailyGamePanel> m_DailyGamePanel;
    Ref<Node> m_GameScenePanel;
    Ref<ButtonTouchEffect> m_BackBtn;
    Ref<ButtonTouchEffect> m_WordOnlineBtn;
    Template m_ButterPrefab;
    Template m_DailyRewardBoxPrefab;
    Ref<CanvasGroup> m_SliderParent;
    Ref<Image> m_StarSlider;
    Sprite m_FillStar;
    Sprite m_NoFillStar;
    Ref<Image> m_FirstStarImage;
    Ref<Image> m_SecondStarImage;
    Ref<Image> m_ThirdStarImage;
    Ref<Text> m_FirstStarText;
    Ref<Text> m_SecondStarText;
    Ref<Text> m_ThirdStarText;

protected:
    void FindFirstWord() override;
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void OnLoad() override;
    void LoadLevel(bool isFirst) override;
    void OnPlayGameComplete() override;
    void OnSaveLevelHistory(const std::string& history) override;
    std::string GetLevelHistoryString() override;
    Routine OnShowPlayGameUIAniIng(bool isFromComplete, Sequence sequence) override;
    void OnCloseGameUIAniIng(bool isToComplete, const Sequence& sequence) override;
    void AnalyticGameSceneUseRandomProp() override;
    void AnalyticGameSceneUseCustomProp() override;
    void AnalyticGameSceneUseRocketProp() override;

private:
    // DailyWordRegion.cpp: the two halves, the buttons and the level's record.
    std::string HistoryKey() const;
    void CloseEvent();
    void WordDictBtnClick();
    void ShoppingCartButtonClick();
    void ShowStartAnimationComplete();

    // .Stars.cpp: the butterfly and the star bar.
    std::vector<DailyStarRules::BoardWord> BoardWords() const;
    void OnFindLetterShow(const EventInfo& info);
    /// A word found over the butterfly's letter earns its star at once: the star is stored with the word.
    void FindLineWordDataShow(const EventInfo& info);
    /// Once the word's letters have landed, the butterfly flies the star to the bar.
    void FindLineWordShow(const EventInfo& info);
    LetterCell* GetNextNoShowLineWordCell();
    void ShowNextWordButterfly(bool IsNewButterfly);
    void ButterflyLanded(DailyButterfly& butterfly, IntVector2 cell);
    Ref<DailyButterfly> TakeButterflyAt(IntVector2 cell);
    void RefreshStarUI();

    // .Box.cpp: the reward box.
    void ShowRewardBoxAni();
    bool IsTodaysPuzzle() const;
    void OpenRewardBox();

    DailyData m_CurDailyData;
    int m_Level = 1;
    DateTime m_CurDateTime;
    bool m_IsInGame = false;
    Ref<LineWord> m_CurStarLineWord;
    Ref<LetterCell> m_CurStarCell;
    /// The letter of a star that has been stored, and whose flight waits for its word to show.
    std::optional<IntVector2> m_StarEarnedAt;
    std::vector<Ref<DailyButterfly>> m_ButterFlyList;
    std::vector<IntVector2> m_ShowLetterCellVector2;
    Ref<DailyRewardBox> m_CurRewardBox;
    Vector2 m_BackBtnDefaultLPos{0};
    Vector2 m_WordOnlineBtnDefaultLPos{0};
    Tween m_StarFill;
};

}  // namespace lumi
