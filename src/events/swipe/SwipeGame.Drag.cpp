// The swipe path: it starts on a pressed tile, follows the finger along that tile's row or column, and is judged when
// the finger lets go. A find then lets the wall fall, or lays it out anew, or completes the level.

#include "events/swipe/SwipeGame.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "events/swipe/AnswerRegion.h"
#include "events/swipe/LetterRegion.h"
#include "events/swipe/SwipeRules.h"
#include "frame/audio/AudioModule.h"

namespace lumi::SwipeGame {

void SwipeGame::OnDrag(IntVector2 cell) {
    if (m_GameState != GameState::Start || !Input::PointerHeld()) return;
    m_pressLetterList.empty() ? OnStartDrag(cell) : OnEnterDrag(cell);
}

void SwipeGame::OnStartDrag(IntVector2 cell) {
    m_StartTime = Time::Elapsed();
    m_pressLetterList = {cell};
    m_LetterRegion->ShowPressWord(m_pressLetterList, true);
    m_LetterRegion->SelectedLetter(cell, true);
    PlaySound("letter_select_1");
}

void SwipeGame::OnEnterDrag(IntVector2 cell) {
    const PathChange change = EnterCell(m_pressLetterList, cell, m_puzzleLevelHistory);
    for (const IntVector2 left : change.deselected) m_LetterRegion->SelectedLetter(left, false);
    for (const IntVector2 entered : change.selected) m_LetterRegion->SelectedLetter(entered, true);
    if (!change.sound.empty()) PlaySound(change.sound);
    AudioModule::Instance().VibrateSeries();
    m_LetterRegion->ShowPressWord(m_pressLetterList, true);
}

void SwipeGame::Update() {
    if (Input::PointerUp() && !m_pressLetterList.empty()) OnDragOver();
}

void SwipeGame::OnDragOver() {
    AudioModule::Instance().Vibrate();
    const SwipeJudgement judged =
        PlaySwipe(m_puzzleLevelHistory, std::exchange(m_pressLetterList, {}), Time::Elapsed() - m_StartTime);
    const std::vector<Vector2> positions = m_LetterRegion->ShowSwipe(m_puzzleLevelHistory, judged);
    PlaySound(judged.sound);
    if (judged.result == PressResult::AnswerRepeat) m_AnswerRegion->ShowAnswerRepeatAni(judged.text);
    if (judged.result == PressResult::Answer) {
        if (m_puzzleLevelHistory.IsComplete()) {
            GameComplete();
        } else if (judged.exact) {
            DropNewPuzzleLayout(judged.text);
        } else {
            CreateNewPuzzleLayout();
        }
        m_LetterRegion->GuideNext(m_puzzleLevelHistory);
        FindAnswer(judged.text, positions);
    }
    m_LetterRegion->ShowPressWord(m_pressLetterList, true);
}

}  // namespace lumi::SwipeGame
