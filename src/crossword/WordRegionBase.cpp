/*
 * Prepares the screen once, then builds, restores and opens a board for each level. Start connects
 * events and buttons, records where the buttons rest and moves them aside. Load clears the
 * previous level, places the answers in m_lineWords, replays m_levelHistory onto them and starts
 * ShowPlayGameUIAni. That routine slides the controls in and ends in OnOpened, which either hands
 * the board to the player or goes straight to completion. The order matters, because the saved
 * progress can only be applied to words that are already placed.
 */
#include "crossword/WordRegionBase.h"

#include <algorithm>

#include "crossword/board/LetterCell.h"
#include "crossword/board/LineWord.h"
#include "crossword/bonus/ExtraWordBtn.h"
#include "crossword/level/BoardLayout.h"
#include "crossword/wheel/Pan.h"
#include "crossword/wheel/TextTipPreview.h"
#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "data/assets/DataManager.h"
#include "data/levels/DataModule.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/timer/Timer.h"
#include "frame/util/ExtensionMethod.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {
namespace {

constexpr float kIdleTipTime = 40;
constexpr float kButtonTime = 0.3f;

}  // namespace

void WordRegionBase::Awake() {
    OnAwake();
}

void WordRegionBase::Start() {
    Listen(EventName::GAME_PLAY_CHECK_ANSWER, this, &WordRegionBase::DoCheckAnswer);
    Listen(EventName::GAME_PLAY_ON_PASSIVE_APPEAR, this, &WordRegionBase::OnPassiveAppear);
    Listen(EventName::GAME_FIND_LETTER_LINEWORD_DATASHOW, this, &WordRegionBase::OnFindLineWordDataShow);
    Listen(EventName::GAME_FIND_LETTER_LINEWORD_SHOW, this, &WordRegionBase::OnFindLineWordShow);
    // Both events can arrive while an offer is on show. ShowSaleInfo reuses its timer, so repeated
    // calls don't stack countdowns.
    Listen(EventName::GAME_PURCHASE_SHOW, this, &WordRegionBase::ShowSaleInfo);
    Listen(EventName::UPDATE_SALE_INFO, this, &WordRegionBase::ShowSaleInfo);
    Listen(EventName::ADS_VIDEO_LOAD_READY, this, &WordRegionBase::RefreshWathcADBtnState);
    Listen(EventName::ADS_REWARD_CLOSE, this, &WordRegionBase::RefreshWathcADBtnState);
    Listen(EventName::UPDATE_VIDEO_ENTRANCE, this, &WordRegionBase::UpdateVideoBtnState);
    CurGameState = GameState::Ready;

    m_WatchADBtn->AddListener({this, &WordRegionBase::ClickWatchADReward});
    m_PurchaseBtn->AddListener({this, &WordRegionBase::ClickPurchaseBtn});
    m_RandomBtn->AddListener(PropType::RandomHint, {this, &WordRegionBase::CheckCanUseProp},
                             {this, &WordRegionBase::UseRandomHint});
    m_CustomHintBtn->AddListener(PropType::CustomHint, {this, &WordRegionBase::CheckCanUseProp},
                                 {this, &WordRegionBase::UseCustomHint});
    m_RocketHintBtn->AddListener(PropType::RocketHint, {this, &WordRegionBase::CheckCanUseProp},
                                 {this, &WordRegionBase::UseRocketHint});
    m_CancelCustomHintBtn->AddListener({this, &WordRegionBase::CancelCustomHint});

    const bool revamp = FirebaseRemoteConfig::Instance().IsRevampTheEconomy();
    m_WatchAdCoinText->SetText(fmt::format("+{}", revamp ? 25 : 30));
    UpdateVideoBtnState();

    // These positions must be read before the loops below move the buttons. Read later, they would
    // make ShowPlayGameUIAni slide the buttons to their hidden places.
    m_WatchADBtnDefaultLPos = m_WatchADBtn->GetNode().AnchoredPosition();
    m_PurchaseBtnDefaultLPos = m_PurchaseBtn->GetNode().AnchoredPosition();
    m_ShuffleBtnDefaultLPos = m_ShuffleBtn->GetNode().AnchoredPosition();
    m_RandomBtnDefaultLPos = m_RandomBtn->GetNode().AnchoredPosition();
    m_CustomHintBtnDefaultLPos = m_CustomHintBtn->GetNode().AnchoredPosition();
    m_RocketHintBtnDefaultLPos = m_RocketHintBtn->GetNode().AnchoredPosition();
    m_MoneyBtnDefaultLPos = m_MoneyBtn->GetNode().AnchoredPosition();
    // FitBoardArea changes these edges for each level and needs the untouched values to start
    // from.
    m_RectParentOffsetMin = m_RectParent->OffsetMin();
    m_RectParentOffsetMax = m_RectParent->OffsetMax();
    // With an offset of 240, a left button at x = -300 waits at -540 and a prop button at 300
    // waits at 540.
    for (const Ref<Node>& button : LeftButtons()) button->SetAnchoredPosition(button->AnchoredPosition() - animOffset);
    for (const Ref<Node>& button : PropButtons()) button->SetAnchoredPosition(button->AnchoredPosition() + animOffset);
    m_MoneyBtn->GetNode().SetAnchoredPosition(m_MoneyBtnDefaultLPos + animMoneyOffset);

    Timer& idle = CreateTimer(*this);
    // The count of 1 makes the tip fire once per start of the timer; RestartIdleTimer arms it
    // again.
    idle.SetTimer(kIdleTipTime, {this, &WordRegionBase::UseRandomHintTip}, false, 1);
    timer = idle;

    // The hook comes after the set-up, so a subclass can call Load from it with the rest positions
    // and the idle timer in place.
    OnStart();
    SendActivityReports();
}

void WordRegionBase::OnDestroy() {
    OnClose();
    // Letters that never landed leave their coins to the next count.
    MoneyButton::Release(std::exchange(m_UnlandedCoins, 0));
    // A swipe or an animation may hold the lock on all buttons; the next screen must not inherit it.
    if (const auto& manager = GameManager::Instance()) manager->ControllerBtnState(true);
}

std::vector<Ref<Node>> WordRegionBase::LeftButtons() const {
    return {m_WatchADBtn->GetNode(), m_PurchaseBtn->GetNode(), m_ShuffleBtn->GetNode()};
}

std::vector<Ref<Node>> WordRegionBase::PropButtons() const {
    return {m_RandomBtn->GetNode(), m_CustomHintBtn->GetNode(), m_RocketHintBtn->GetNode()};
}

void WordRegionBase::PlayRestUI() {
    m_CancelCustomHintBtn->SetActive(false);
    m_MaskBtn->SetActive(false);
    m_Wall2->SetActive(false);
    m_RectParent->SetParent(*m_Wall, false);
    m_IsCustomChecked = false;
    m_PanParent->SetActive(true);
    ClearData();
    m_levelHistory.reset();
}

void WordRegionBase::ClearData() {
    for (const auto& [answer, word] : m_lineWords) {
        // The words are nodes in the scene, so clearing the map alone would leave them on the
        // board.
        if (word) word->GetNode().Destroy();
    }
    m_lineWords.Clear();
}

void WordRegionBase::Load(bool isFirst) {
    PlayRestUI();
    // A delayed completion or a closing routine left from the previous level must not run on into
    // the new board.
    m_DelayShowGameComplete.Kill();
    m_IsShowingComplete = false;
    m_CloseRoutine.Stop();
    m_allFindWords.clear();
    m_letterCellList.clear();
    m_OverlapLetterCellIntVector2List.clear();
    m_WordColors.Clear();

    for (const Ref<Node>& button : PropButtons()) button->SetActive(true);
    RefreshWathcADBtnState();
    m_ErrorNum = 0;
    m_IsShowMaxLenEncourage = false;
    IsCanClickReturnBtn = true;
    // This state keeps swipes and props out until OnOpened sets Start.
    CurGameState = GameState::StartAni;

    BuildBoard();
    // Starts as the full list of placed words; RestoreProgress removes those already found, and
    // what remains decides the last-word mark and alreadyComplete.
    std::vector<Ref<LineWord>> openWords = LineWords();
    // PlayRestUI emptied m_levelHistory, and the steps from here on dereference it, so it has to
    // be filled first.
    GetLevelHistory(static_cast<int>(m_lineWords.size()));
    RestoreProgress(openWords);

    m_ExtraWordBtn->Init({this, &WordRegionBase::GetExtraList}, {105.5f, 286}, {-134.5f, 286});
    if (!m_levelHistory->extraList.empty()) AddFindWords(m_levelHistory->extraList);
    OnLoad();
    m_Pan->Load(ToLower(m_gameLevel->letterString));

    // Applies when the restore leaves exactly one word, such as 7 found out of 8, and only in a
    // subclass that marks the last word. Level 1 goes without it.
    if (openWords.size() == 1 && MarksLastWord() && m_gameLevel->level != "1") openWords.front()->SetLastWord(false);
    const bool alreadyComplete = openWords.empty();
    ShowSaleInfo();
    m_PurchaseContent->SetActive(true);
    StartRoutine(ShowPlayGameUIAni(!isFirst, alreadyComplete));
    AnalyticGameScenePlayLevel();
}

void WordRegionBase::BuildBoard() {
    m_WordColors.DropPending();
    const auto layout = DataModule::GetAnswerLayout(m_gameLevel->answerLayout);
    if (!layout) {
        LogError("Level {} has no board: {}", m_gameLevel->level, m_gameLevel->answerLayout);
        return;
    }
    m_rowNum = layout->height;
    m_colNum = layout->width;
    const std::vector<AnswerInfo> infos = layout->GetAnswerInfos();
    // This may shrink the area, so the size and the cell size below must be taken afterwards.
    FitBoardArea(infos);
    const Vector2 area = m_RectParent->Size();
    m_cellSize = BoardLayout::GetCellSize(area, m_rowNum, m_colNum);
    std::size_t longest = 0;
    for (const AnswerInfo& info : infos) longest = std::max(longest, info.answer.size());

    // One placed answer under four letters clears the flag: CAT and HOUSE give false, TREE and
    // HOUSE keep it true and show m_BonusLimit.
    m_IsLimitBonusWord = true;
    for (const AnswerInfo& info : infos) {
        // Words are keyed by their answer, so an empty or repeated answer gets no second entry and
        // no node.
        if (info.answer.empty() || m_lineWords.Contains(info.answer)) continue;
        m_WordColors.AddAnswer(info.answer);
        auto& word = Instantiate<LineWord>(m_LineWordPrefab, m_RectParent);
        word.GetNode().SetLocalScale(1);
        word.GetNode().SetAnchoredPosition(BoardLayout::WordPosition(area, m_cellSize, m_rowNum, m_colNum, info));
        m_lineWords.Add(info.answer, word);
        // Ties count as longest: among answers of 3, 5 and 5 letters, both of the fives get the
        // flag.
        word.Init(info, m_cellSize, info.answer == m_gameLevel->aloneAnswer, info.answer.size() == longest);
        if (info.answer.size() < 4) m_IsLimitBonusWord = false;
    }
    m_BonusLimit->SetActive(m_IsLimitBonusWord);
}

void WordRegionBase::FitBoardArea(const std::vector<AnswerInfo>& answers) {
    Node& area = *m_RectParent;
    // Starting from the scene's own edges keeps one level's inset from adding to the next one's.
    area.SetOffsets(m_RectParentOffsetMin, m_RectParentOffsetMax);
    // The sale offer's corner in the area's frame, measured from its top-left corner. Its button may be away, sliding
    // in, but its group stays where the button comes to rest.
    const Rect local = area.LocalRect();
    const Rect world = m_PurchaseContent->WorldRect();
    // For an area from (-300, -400) to (300, 400) the origin is (-300, 400), so the local point
    // (-200, 300) becomes (100, -100): x grows to the right and y is negative going down.
    const Vector2 origin{local.min.x, local.max.y};
    const Rect corner{area.InverseTransformPoint(world.min) - origin, area.InverseTransformPoint(world.max) - origin};
    const Vector2 inset = BoardLayout::ClearCorner(area.Size(), corner, m_rowNum, m_colNum, answers);
    // An inset of {40, 30} moves both sides in by 40 and the top down by 30. The bottom stays, and
    // the area keeps its horizontal centre.
    area.SetOffsets(m_RectParentOffsetMin + Vector2{inset.x, 0}, m_RectParentOffsetMax - inset);
}

void WordRegionBase::RestoreProgress(std::vector<Ref<LineWord>>& openWords) {
    // Follows the saved order of the answers for colours and stacking. Each answer in answerList
    // needs its entry in answerDic, where the colour index is kept.
    for (const std::string& answer : m_levelHistory->answerList) {
        m_WordColors.Restore(answer, m_levelHistory->answerDic.At(answer).colorIndex);
        if (LineWord* word = GetLineWord(answer)) word->RecoverSlibingIndex();
    }
    std::vector<std::string> found;
    for (auto& [answer, history] : m_levelHistory->answerDic) {
        LineWord* word = GetLineWord(answer);
        // Saved entries that match no word on this board are passed over.
        if (!word) continue;
        word->RecoverHistoryData(history.indexList);
        // IsDataShow is read after the letters are restored. A word with only some letters
        // revealed stays in openWords and isn't counted as found.
        if (!word->IsDataShow) continue;
        found.push_back(answer);
        std::erase_if(openWords, [&](const Ref<LineWord>& open) { return open.Get() == word; });
    }
    if (!found.empty()) AddFindWords(found);
}

Routine WordRegionBase::ShowPlayGameUIAni(bool isFromComplete, bool alreadyComplete) {
    GameManager::Instance()->ControllerBtnState(false);
    co_await EndOfFrame();
    Sequence sequence(this);
    // Held until Play below, so nothing moves while the sequence is still being filled.
    sequence.Pause();
    const std::vector<std::pair<Ref<Node>, Vector2>> homes{{m_ShuffleBtn->GetNode(), m_ShuffleBtnDefaultLPos},
                                                           {m_RandomBtn->GetNode(), m_RandomBtnDefaultLPos},
                                                           {m_RocketHintBtn->GetNode(), m_RocketHintBtnDefaultLPos},
                                                           {m_CustomHintBtn->GetNode(), m_CustomHintBtnDefaultLPos},
                                                           {m_WatchADBtn->GetNode(), m_WatchADBtnDefaultLPos},
                                                           {m_PurchaseBtn->GetNode(), m_PurchaseBtnDefaultLPos}};
    for (const auto& [button, home] : homes) {
        sequence.Insert(0, MoveXTo(button, Space::Anchored, home.x, kButtonTime).SetEase(Ease::OutBack));
    }
    sequence.InsertCallback(kButtonTime, {this, [this] { m_Pan->DoScale(true, 0.2f); }});
    // The slides end at 0.3, where the wheel starts its 0.2 scaling. The added 0.3 puts completion
    // at 0.6, after the wheel has settled.
    sequence.AppendInterval(kButtonTime);
    sequence.OnComplete({this, [this, alreadyComplete] { OnOpened(alreadyComplete); }});

    // The subclass gets the paused sequence here and can add its own tweens before it plays.
    co_await OnShowPlayGameUIAniIng(isFromComplete, sequence);
    sequence.Play();
    m_ExtraWordBtn->ShowEnterAni(0, kButtonTime);
    for (int column = 0; column < m_colNum; ++column) {
        for (int row = 0; row < m_rowNum; ++row) {
            Raise(EventName::GAME_PLAY_ONPLAY_CELL_ANIMATION, Params{IntVector2(row, column), true});
        }
        // Dividing by the column count keeps the sweep near 0.3 seconds on any board: 6 columns
        // wait 0.05 each, 10 wait 0.03.
        co_await Seconds(0.3f / static_cast<float>(m_colNum));
    }
    Raise(EventName::GAME_PLAY_RECOVER_WORD_ANIMATION, true);
    // The buttons unlock after the sweep, which can be before the sequence completes and OnOpened
    // runs. In that gap CurGameState is what still holds back swipes and props.
    GameManager::Instance()->ControllerBtnState(true);
}

void WordRegionBase::OnOpened(bool alreadyComplete) {
    // With no open word left there is nothing to swipe, so the level goes to its completion
    // without entering Start or arming the idle tip.
    if (alreadyComplete) {
        PlayGameComplete();
        ShowGameComplete(0.8f);
        return;
    }
    RestartIdleTimer();
    ShowAloneWordCoin();
    CurGameState = GameState::Start;
    Raise(EventName::GAME_PLAY_START_ANIMATION_COMPLETE);
    CheckBonusLimit();
}

Routine WordRegionBase::OnShowPlayGameUIAniIng([[maybe_unused]] bool isFromComplete,
                                               [[maybe_unused]] Sequence sequence) {
    co_await EndOfFrame();
}

void WordRegionBase::RestartIdleTimer() {
    if (!timer) return;
    // PauseIdleTimer may have stopped the timer, so it is resumed before its wait begins again.
    timer->Resume();
    timer->Restart();
}

void WordRegionBase::PauseIdleTimer() {
    if (timer) timer->Pause();
}

}  // namespace lumi
