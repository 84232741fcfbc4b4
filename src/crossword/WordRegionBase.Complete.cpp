// From the last answer to the hand-over: praise, the bonus coins, the celebration and the closing animation.

#include <array>

#include "crossword/WordRegionBase.h"
#include "crossword/board/LineWord.h"
#include "crossword/bonus/ExtraWordBtn.h"
#include "crossword/wheel/Pan.h"
#include "crossword/widgets/PropButton.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/effects/EncourageEffect.h"
#include "frame/game/GameManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

// Praise needs more than this many errors, so the fifth one makes the next found word earn it.
// DoCheckAnswer and CheckAnswer do the counting.
constexpr int kErrorsBeforePraise = 4;
constexpr float kButtonTime = 0.3f;

}  // namespace

// Runs when the last word is solved in the data, while its letters may still be on their way. It
// locks the buttons and sets the End state; the celebration waits for OnFindLineWordShow. The
// guard keeps a second call from reporting the level twice.
void WordRegionBase::PlayGameComplete() {
    if (CurGameState == GameState::End) return;
    CurGameState = GameState::End;
    GameManager::Instance()->ControllerBtnState(false);
    AnalyticGameSceneCompleteLevel();
}

// Reacts to a word becoming visible, as opposed to solved. The celebration needs both: no word
// with hidden cells, and the End state that PlayGameComplete sets.
void WordRegionBase::OnFindLineWordShow(const EventInfo& info) {
    const Ref<LineWord>* shown = info.Value.TryAs<Ref<LineWord>>();
    if (!shown || !*shown) return;
    std::vector<Ref<LineWord>> hidden;
    for (const auto& [answer, word] : m_lineWords) {
        if (word && !word->IsAllCellShow()) hidden.push_back(word);
    }
    // With a single word left, that word is marked as the last one. The level id is text, so the
    // first level is excluded by a string comparison.
    if (hidden.size() == 1 && MarksLastWord() && m_gameLevel->level != "1") hidden.front()->SetLastWord(true);
    if (hidden.empty() && CurGameState == GameState::End) {
        RefreshEncourageWord(true);
        ShowGameComplete(1.2f);
        return;
    }
    if (!ShowsPraise()) return;
    const LineWord& word = **shown;
    // At most one banner per word: an alone answer comes first, then the first longest answer,
    // then a recovery after many errors. Only the last case resets the error count.
    if (word.IsAloneAnswer) {
        RefreshEncourageWord(true);
    } else if (word.IsMaxAnswer && !m_IsShowMaxLenEncourage) {
        RefreshEncourageWord(true);
        m_IsShowMaxLenEncourage = true;
    } else if (m_ErrorNum > kErrorsBeforePraise) {
        RefreshEncourageWord(false);
        m_ErrorNum = 0;
    }
}

void WordRegionBase::RefreshEncourageWord(bool isLength) {
    using Words = std::span<const std::string_view>;
    auto& banner = Instantiate<EncourageEffect>(m_EncouragePrefab, m_EffectParent);
    banner.GetNode().SetPosition(m_TextFlyParent->Position());
    PlaySound("encourage_show");
    LastEncourageWord =
        PickPraise(isLength ? Words(LengthEncourageWords) : Words(ShortEncourageWords), LastEncourageWord, Rng());
    // Missing scenery or an index that is not a number falls back to look 1.
    const int look = m_gameScenery ? ParseInt(m_gameScenery->enBgIndex).value_or(1) : 1;
    banner.ShowEffect(look, LastEncourageWord, {});
}

// Pays the bonus coins if they are due, then starts the delayed closing. The steps after payment
// are packed into one action, because they run either at once or when the coin collection calls
// back.
void WordRegionBase::ShowGameComplete(float delayTime) {
    // Two words that finish in one frame both report the end; the bonus coins are paid once.
    if (std::exchange(m_IsShowingComplete, true)) return;
    const Action schedule{
        this, [this, delayTime] {
            PlaySound("level_complete_celebrate");
            // Drops a call that is still pending, so the closing is not started twice.
            m_DelayShowGameComplete.Kill();
            m_DelayShowGameComplete = DelayedCall(delayTime, {this, &WordRegionBase::DelayShowGameComplete});
        }};
    if (IsPlayOldLevel || !m_levelHistory) return schedule();
    // The bonus coins are stored now, with the mark of the level they were paid for: a level that comes back after a
    // kill before its end still counts its bonus words, and does not pay them again.
    const std::string& level = m_levelHistory->level;
    // The mark holds a level id, so one left by another level does not block this payment.
    if (Prefs().HasKey(kBonusPaidKey) && PlayerPrefsUtil::GetString(kBonusPaidKey) == level) {
        return schedule();
    }
    // Without bonus words nothing is paid and no mark is needed, but the schedule still goes
    // through the button below.
    if (!m_levelHistory->extraList.empty()) PlayerPrefsUtil::SetString(kBonusPaidKey, level);
    m_ExtraWordBtn->CollectExtraCoins(schedule);
}

void WordRegionBase::DelayShowGameComplete() {
    m_CloseRoutine.Stop();
    m_CloseRoutine = StartRoutine(CloseGameUIAni(true, {this, &WordRegionBase::FinishClosing}));
}

// Runs as the callback of the closing animation. The wheel is switched off before the buttons
// locked by PlayGameComplete are released.
void WordRegionBase::FinishClosing() {
    m_PanParent->SetActive(false);
    GameManager::Instance()->ControllerBtnState(true);
    OnPlayGameComplete();
}

// Clears the saved progress and, with it, the mark for paid bonus coins.
void WordRegionBase::OnPlayGameComplete() {
    SaveLevelHistory(true);
}

// Clears running effects, slides the side buttons out, shrinks the wheel and then waits for the
// board to close. The callback is passed on and runs after the last column, not when the button
// sequence ends.
Routine WordRegionBase::CloseGameUIAni(bool isComplete, Action callback) {
    CurGameState = GameState::CloseAni;
    DestroyPlayingEffect();
    m_Pan->HideLineAndLetterMask();
    Sequence sequence(this);
    // Kept paused while it is being filled, so everything inserted, also by the call below, shares
    // one starting point.
    sequence.Pause();
    OnCloseGameUIAniIng(isComplete, sequence);
    // Targets are computed from the default positions rather than the current ones, so a button
    // caught in mid-move still ends in the right place. With a default x of 105 and an offset of
    // 300, a left button goes to -195; on the right, -105 goes to 195.
    const std::vector<std::pair<Ref<Node>, float>> left{{m_ShuffleBtn->GetNode(), m_ShuffleBtnDefaultLPos.x},
                                                        {m_WatchADBtn->GetNode(), m_WatchADBtnDefaultLPos.x},
                                                        {m_PurchaseBtn->GetNode(), m_PurchaseBtnDefaultLPos.x}};
    const std::vector<std::pair<Ref<Node>, float>> right{{m_RandomBtn->GetNode(), m_RandomBtnDefaultLPos.x},
                                                         {m_RocketHintBtn->GetNode(), m_RocketHintBtnDefaultLPos.x},
                                                         {m_CustomHintBtn->GetNode(), m_CustomHintBtnDefaultLPos.x}};
    for (const auto& [button, x] : left) {
        sequence.Insert(0, MoveXTo(button, Space::Anchored, x - animOffset.x, kButtonTime).SetEase(Ease::InBack));
    }
    for (const auto& [button, x] : right) {
        sequence.Insert(0, MoveXTo(button, Space::Anchored, x + animOffset.x, kButtonTime).SetEase(Ease::InBack));
    }
    // Starts at 0.1 and lasts 0.2 seconds, so the wheel finishes together with the buttons at 0.3.
    sequence.InsertCallback(0.1f, {this, [this] { m_Pan->DoScale(false, 0.2f); }});
    // The sale group is switched off only after its button has slid out, otherwise the button
    // would vanish at once.
    sequence.OnComplete({this, [this] { m_PurchaseContent->SetActive(false); }});
    sequence.Play();
    m_ExtraWordBtn->ShowExitAni(0, kButtonTime, true);
    co_await PlayCloseLineWordAni(isComplete, std::move(callback));
}

Routine WordRegionBase::PlayCloseLineWordAni([[maybe_unused]] bool isComplete, Action callback) {
    Raise(EventName::GAME_PLAY_RECOVER_WORD_ANIMATION, false);
    // The sweep takes about 0.3 seconds whatever the board's width: ten columns give steps of
    // 0.03, or 0.33 in total with the first wait. The lower bound of 1 avoids a division by zero.
    const float step = 0.3f / static_cast<float>(std::max(m_colNum, 1));
    co_await Seconds(step);
    // Goes from the highest column to the lowest. All cells of a column get their event in the
    // same frame.
    for (int column = m_colNum - 1; column >= 0; --column) {
        for (int row = 0; row < m_rowNum; ++row) {
            Raise(EventName::GAME_PLAY_ONPLAY_CELL_ANIMATION, Params{IntVector2(row, column), false});
        }
        co_await Seconds(step);
    }
    callback();
}

}  // namespace lumi
