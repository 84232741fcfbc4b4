#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crossword/level/AnswerColorData.h"
#include "crossword/level/LevelHistory.h"
#include "crossword/level/PlayRules.h"
#include "data/levels/GameData.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/platform/DateTime.h"
#include "engine/scene/Scene.h"
#include "frame/grid/IntVector2.h"

namespace lumi {

class Button;
class ButtonTouchEffect;
class ExtraWordBtn;
class HintPicker;
class Image;
class LetterCell;
class LineWord;
class MoneyButton;
class Pan;
class ParticleSystem;
class PropButton;
class Text;
class TextTipPreview;
class Timer;
struct CellChoice;
struct EventInfo;

/// The level controller's state. Swipes and props act only in `Start`.
enum class GameState { Ready = 0, StartAni = 1, Start = 2, End = 3, CloseAni = 4 };

/// Runs one crossword board: it lays out the level's answers as board words, restores saved progress, feeds the
/// wheel, plays the opening animation, judges swiped words, serves the hint props, colours found words and closes the
/// level. It is never used alone: the main crossword and the daily puzzle derive from it and fill its hooks. The
/// board's cells and words, the wheel, the swipe input and the guides reach the controller in play through
/// `Instance()`.
///
/// Each group of members below has a source file of its own: WordRegionBase.cpp (start-up and load), .Board.cpp,
/// .History.cpp (saved progress), .Judge.cpp, .Props.cpp, .Complete.cpp and .Sale.cpp.
class WordRegionBase : public Component, public Published<WordRegionBase> {
public:
    static constexpr float SpaceScale = 0.06f;
    /// Where the left-hand buttons rest while hidden, to the left of their places; the prop buttons as far right.
    static constexpr Vector2 animOffset{240, 0};
    static constexpr Vector2 animMoneyOffset{380, 0};

    // The scene's parts.
    Ref<Node> m_RectParent;
    Ref<Node> m_Wall;
    Ref<Node> m_Wall2;
    Ref<Node> m_EffectParent;
    Ref<Node> m_TextFlyParent;
    Ref<Node> m_PanParent;
    Ref<Pan> m_Pan;
    Ref<TextTipPreview> m_TextPreview;
    Ref<PropButton> m_RandomBtn;
    Ref<PropButton> m_CustomHintBtn;
    Ref<PropButton> m_RocketHintBtn;
    Ref<ButtonTouchEffect> m_ShuffleBtn;
    Ref<ButtonTouchEffect> m_WatchADBtn;
    Ref<Text> m_WatchAdCoinText;
    Ref<ButtonTouchEffect> m_PurchaseBtn;
    Ref<Node> m_PurchaseContent;
    Ref<Text> m_PurchaseCountDownTxt;
    Ref<ButtonTouchEffect> m_CancelCustomHintBtn;
    Ref<Image> m_MaskBtn;
    Ref<ExtraWordBtn> m_ExtraWordBtn;
    Ref<MoneyButton> m_MoneyBtn;
    Ref<Node> m_BonusLimit;
    Ref<ParticleSystem> m_RandomPropTipEffect;
    Template m_LineWordPrefab;
    Template m_RandomPropEffect;
    Template m_CustomPropEffect;
    Template m_RocketPropEffect;
    Template m_EncouragePrefab;

    GameState CurGameState = GameState::Ready;
    /// A passed main level played again, or a finished daily puzzle: no coins for the alone answer or bonus words.
    bool IsPlayOldLevel = false;
    bool IsCanClickReturnBtn = true;
    /// The bullseye waits for a tap on the board.
    bool m_IsCustomChecked = false;
    /// The colour of the swipe in progress.
    Color CurIridelColor = kWhite;

    // Reading.
    const GameScenery* CurGameScenery() const { return m_gameScenery; }
    const GameLevel* CurGameLevel() const { return m_gameLevel; }
    Pan& GetPan() const { return *m_Pan; }
    std::string GetGameLevel() const { return m_gameLevel ? m_gameLevel->level : std::string(); }
    const std::vector<std::string>& GetAllFindWords() const { return m_allFindWords; }
    const LevelHistory* History() const { return m_levelHistory ? &*m_levelHistory : nullptr; }
    LevelHistory* History() { return m_levelHistory ? &*m_levelHistory : nullptr; }
    LineWord* GetLineWord(const std::string& answer) const;
    std::vector<Ref<LineWord>> LineWords() const;
    LineWord* GetAloneLineWord() const;
    /// The first word, in placement order, that is not complete.
    LineWord* GetNextNeedLinkWord() const;
    int RowCount() const { return m_rowNum; }
    int ColumnCount() const { return m_colNum; }

    // The board's cells.
    void AddLetterCellList(LetterCell& otherCell);
    bool CheckIsOverlapIntVector2(IntVector2 intVector2) const;
    LetterCell* GetLetterCellByIntVector2(IntVector2 v2Index, bool isIgnoreCover) const;
    /// At a crossing, the other cell at the same position.
    LetterCell* GetCoverLetterCell(const LetterCell* otherCell) const;

    void AddFindWords(const std::vector<std::string>& list);
    void AddFindWords(const std::string& answer);
    void ShowAloneWordCoin();
    /// Credits the coin of an alone-answer letter as the letter is revealed; the counters leave it out until it lands.
    void PayAloneCoin();
    /// Flies the coin of an alone-answer letter that lands to the counter.
    void FlyMoney(Vector2 startPos, float size);
    void DestroyPlayingEffect();
    void OpenDictionary(const std::string& answer) const;

    // Colours.
    void SetCurIridelColor(char startChar);
    int GetDoneAnswerColorIndex(const std::string& answer);
    Color GetCurIridelColor(const std::string& answer) const;
    Sprite GetCurIridelSprite(const std::string& answer) const;

    // Saved progress.
    void SaveLevelHistory(bool isClear);
    void SaveAnswerWord(const std::string& answerWord, int index);
    void SaveExtraWord(const std::string& extraWord);
    std::vector<std::string> GetExtraList() const;
    int GetUserExtraWordCount() const;
    int GetUserStarNum() const;

    // Props.
    bool CheckCanUseProp() const;
    void UseRandomHint();
    void UseCustomHint();
    void UseCustomHintConfirm(LineWord& lineWord, int index);
    void CancelCustomHint();
    void UseRocketHint();
    /// A letter of the shortest word with nothing revealed, shown at once and for free.
    void RandomHintNoShowMinLineWordCell();
    void RefreshCustomHintLineWordsState(bool state);
    void UseRandomHintTip();
    void RefreshWathcADBtnState();
    void ClickWatchADReward();

    // Completion.
    void PlayGameComplete();
    void ShowGameComplete(float delayTime);
    /// Runs to the end of the closing animation and then `callback`.
    Routine CloseGameUIAni(bool isComplete, Action callback);

    // The sale offer button.
    void ShowSaleInfo();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The board as the hint rules see it, and the cell of one of their choices.
    HintPicker BoardForHints() const;
    LetterCell* CellOf(const CellChoice& choice) const;

    /// Builds and shows the level that the subclass has put in `m_gameLevel` and `m_gameScenery`.
    void Load(bool isFirst);
    void RestartIdleTimer();
    void PauseIdleTimer();

    // The hooks, in their order.
    virtual void UpdateVideoBtnState();
    virtual Judgement OnCheckAnswer(const std::string& checkWord);
    virtual void FindFirstWord() {}
    virtual Routine PlayCloseLineWordAni(bool isComplete, Action callback);
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnClose() {}
    virtual void OnLoad() {}
    virtual void LoadLevel(bool /*isFirst*/) {}
    virtual void OnPlayGameComplete();
    virtual void OnSaveLevelHistory(const std::string& /*history*/) {}
    virtual std::string GetLevelHistoryString();
    virtual Routine OnShowPlayGameUIAniIng(bool isFromComplete, Sequence sequence);
    virtual void OnCloseGameUIAniIng(bool /*isToComplete*/, const Sequence& /*sequence*/) {}
    virtual void AnalyticGameScenePlayLevel() {}
    virtual void AnalyticGameSceneCompleteLevel() {}
    virtual void AnalyticGameSceneUseRandomProp() {}
    virtual void AnalyticGameSceneUseCustomProp() {}
    virtual void AnalyticGameSceneUseRocketProp() {}
    virtual void CheckBonusLimit() {}
    /// The main crossword marks the last word and praises; the daily puzzle only praises.
    virtual bool MarksLastWord() const { return false; }
    virtual bool ShowsPraise() const { return true; }

    const GameLevel* m_gameLevel = nullptr;
    const GameScenery* m_gameScenery = nullptr;
    int m_rowNum = 0;
    int m_colNum = 0;
    float m_cellSize = 100;
    OrderedMap<std::string, Ref<LineWord>> m_lineWords;
    std::vector<Ref<LetterCell>> m_letterCellList;
    std::vector<IntVector2> m_OverlapLetterCellIntVector2List;
    std::vector<std::string> m_allFindWords;
    std::optional<LevelHistory> m_levelHistory;
    bool m_IsFirstEnterLevel = false;
    WordColors m_WordColors;
    int m_ErrorNum = 0;
    /// Alone-answer coins credited whose letters have not yet landed.
    int m_UnlandedCoins = 0;
    bool m_IsShowMaxLenEncourage = false;
    bool m_IsLimitBonusWord = false;
    std::string LastEncourageWord;
    Ref<Timer> timer;

    Vector2 m_WatchADBtnDefaultLPos{0}, m_PurchaseBtnDefaultLPos{0}, m_ShuffleBtnDefaultLPos{0};
    Vector2 m_RandomBtnDefaultLPos{0}, m_CustomHintBtnDefaultLPos{0}, m_RocketHintBtnDefaultLPos{0};
    Vector2 m_MoneyBtnDefaultLPos{0};
    /// The board area's edges as the scene has them, before a level draws them in to clear the sale offer's corner.
    Vector2 m_RectParentOffsetMin{0}, m_RectParentOffsetMax{0};

private:
    /// The level whose bonus coins were paid at its end, kept until the level counts.
    static constexpr char kBonusPaidKey[] = "BonusCoinsPaidLevel";

    // WordRegionBase.cpp
    void PlayRestUI();
    void ClearData();
    void BuildBoard();
    void FitBoardArea(const std::vector<AnswerInfo>& answers);
    void RestoreProgress(std::vector<Ref<LineWord>>& openWords);
    Routine ShowPlayGameUIAni(bool isFromComplete, bool alreadyComplete);
    void OnOpened(bool alreadyComplete);
    std::vector<Ref<Node>> LeftButtons() const;
    std::vector<Ref<Node>> PropButtons() const;

    // .History.cpp
    void GetLevelHistory(int answerCount);
    void OnPassiveAppear(const EventInfo& info);
    void RecordRevealed(const std::string& answer, int index);

    // .Judge.cpp
    void DoCheckAnswer();
    void CheckAnswer(const std::string& checkWord);
    bool IsExtralWord(const std::string& answer) const;
    void OnFindLineWordDataShow(const EventInfo& info);
    void CheckGameComplete();

    // .Props.cpp
    void PlayPropAni(const Template& effect, LineWord& line, int index);
    void PlayRocketAni(const std::vector<Ref<LetterCell>>& cells);
    Routine HintTipRoutine();
    /// The video's coins are stored in the frame it ends; `ShowVideoReward` flies them once it has gone.
    void OnVideoReward();
    void ShowVideoReward();
    void EndCustomSelection();

    // .Complete.cpp
    void OnFindLineWordShow(const EventInfo& info);
    void RefreshEncourageWord(bool isLength);
    void DelayShowGameComplete();
    void FinishClosing();

    // .Sale.cpp
    void UpdateTime();
    void ClickPurchaseBtn();
    void SendActivityReports();

    Tween m_DelayShowGameComplete;
    bool m_IsShowingComplete = false;
    RoutineHandle m_CloseRoutine;
    RoutineHandle m_TipRoutine;
    Ref<Timer> m_Timer;
    /// The end, in local time, of the sale offer on the button.
    std::optional<DateTime> m_SaleEndTime;
};

}  // namespace lumi
