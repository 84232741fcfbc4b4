// The three props: a letter marked on the wall, a letter shown in its slot, and a new layout of the wall.

#include "events/swipe/SwipeGame.h"
#include "crossword/widgets/PropButton.h"
#include "events/common/EventScene.h"
#include "events/swipe/AnswerRegion.h"
#include "events/swipe/LetterRegion.h"
#include "frame/audio/AudioModule.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi::SwipeGame {

void SwipeGame::BindProps() {
    m_HintLetterBtn->AddListener(PropType::SwipeHintLetter, {this, &SwipeGame::CheckCanUseHintLetter},
                                 {this, &SwipeGame::UseHintLetter});
    m_HintCellBtn->AddListener(PropType::SwipeHintCell, {this, &SwipeGame::CheckCanUseHintCell},
                               {this, &SwipeGame::UseHintCell});
    m_ChangeLayoutBtn->AddListener(PropType::SwipeChangeLayout, {this, &SwipeGame::CheckCanUseChangeLayout},
                                   {this, &SwipeGame::UseChangeLayout});
}

// Switching off is the same for all three, but switching on is not: a hint button comes back only
// if a letter is left for its kind of hint, while a new layout needs no such target.
void SwipeGame::SetPropInteractable(bool interactable) {
    if (!interactable) {
        for (const auto& button : {m_HintLetterBtn, m_HintCellBtn, m_ChangeLayoutBtn}) button->SetInteractable(false);
        return;
    }
    RefreshHintButtons();
    m_ChangeLayoutBtn->SetInteractable(true);
}

void SwipeGame::RefreshHintButtons() {
    m_HintLetterBtn->SetInteractable(GetOneCanHintLetter(true) != nullptr);
    m_HintCellBtn->SetInteractable(GetOneCanHintLetter(false) != nullptr);
}

// Takes from each pressable answer the first letter that still lacks this kind of hint, then keeps
// the one furthest into its word. If one answer has its first two letters hinted and another has
// none, the candidates are index 2 and index 0, and index 2 wins, so a word already begun is
// carried on. On a tie the earlier answer in the list stays. Null means that no letter is left.
const PuzzleLetterData* SwipeGame::GetOneCanHintLetter(bool isLetter) const {
    const HintType kind = isLetter ? HintType::Letter : HintType::Cell;
    const PuzzleLetterData* best = nullptr;
    for (const PuzzleAnswerData* answer : m_puzzleLevelHistory.GetCanPressAnswerList()) {
        for (int index = 0; index < std::ssize(answer->answer); ++index) {
            const PuzzleLetterData* letter = answer->LetterAt(index);
            if (!letter || letter->hintType == HintType::Both || letter->hintType == kind) continue;
            if (!best || letter->index > best->index) best = letter;
            // Stops at the answer's first open letter, so hints within a word go from left to
            // right.
            break;
        }
    }
    return best;
}

bool SwipeGame::CheckCanUseHintLetter() const {
    return m_GameState == GameState::Start && GetOneCanHintLetter(true);
}

bool SwipeGame::CheckCanUseHintCell() const {
    return m_GameState == GameState::Start && GetOneCanHintLetter(false);
}

bool SwipeGame::CheckCanUseChangeLayout() const {
    return m_GameState == GameState::Start;
}

void SwipeGame::UseHintLetter() {
    const PuzzleLetterData* letter = GetOneCanHintLetter(true);
    if (!letter) return;
    // Copied before the history changes, because the pointer leads into it. The callback also
    // needs its own copies, since it runs later, when the wall may have been laid out anew.
    const std::string answer = letter->answer;
    const int index = letter->index;
    m_puzzleLevelHistory.AddPuzzleAnswer(answer, index, HintType::Letter);
    // Saved before the effect flies, so leaving during the flight does not lose the hint.
    SaveLevelHistory();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SwipeGame_HintLetterProp);
    PlayPropAni(m_HintLetterBtn->GetNode().Position(), m_LetterRegion->GetLetterPosition(answer, index), true, 0.3f,
                {this, [this, answer, index] { m_LetterRegion->HintLetter(answer, index); }});
    // Searches again once the hint is stored, as the letter just used may have been the last one
    // open to this kind.
    if (!GetOneCanHintLetter(true)) m_HintLetterBtn->SetInteractable(false);
}

// Follows the same steps as UseHintLetter, but the effect flies to the letter's cell in the
// answer's slot and takes 0.6 s instead of 0.3 s.
void SwipeGame::UseHintCell() {
    const PuzzleLetterData* letter = GetOneCanHintLetter(false);
    if (!letter) return;
    const std::string answer = letter->answer;
    const int index = letter->index;
    m_puzzleLevelHistory.AddPuzzleAnswer(answer, index, HintType::Cell);
    SaveLevelHistory();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SwipeGame_HintCellProp);
    PlayPropAni(m_HintCellBtn->GetNode().Position(), m_AnswerRegion->GetCellPosition(answer, index), false, 0.6f,
                {this, [this, answer, index] { m_AnswerRegion->HintCell(answer, index); }});
    if (!GetOneCanHintLetter(false)) m_HintCellBtn->SetInteractable(false);
}

// CreateNewPuzzleLayout also saves and refreshes the hint buttons, so nothing more is needed here.
void SwipeGame::UseChangeLayout() {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_SwipeGame_ShuffleProp);
    CreateNewPuzzleLayout();
}

void SwipeGame::PlayPropAni(Vector2 source, Vector2 target, bool isHintLetter, float flyTime, Action then) {
    PlaySound("encourage_show");
    FlyHintEffect(isHintLetter ? m_HintLetterEffect : m_HintCellEffect, m_EffectParent, source, target, flyTime,
                  std::move(then));
}

}  // namespace lumi::SwipeGame
