// Selecting a run of letters by dragging, and what comes of it.

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"
#include "engine/scene/Placed.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "events/common/EventScene.h"
#include "events/search/AnswerRegion.h"
#include "events/search/LetterCell.h"
#include "events/search/LineSpace.h"
#include "events/search/SearchGame.h"
#include "frame/audio/AudioModule.h"
#include "frame/effects/EncourageEffect.h"

namespace lumi::SearchGame {
namespace {

/// A word found after this many wrong selections earns a short praise.
constexpr int kErrorsBeforePraise = 5;
constexpr int kBannerPictures = 5;
constexpr std::size_t kHighestNote = 7;
constexpr float kLetterFlightTime = 0.4f;

// The note follows the longer of the two selections: growing from 3 to 4 letters plays
// letter_select_4, and going back plays letter_deselect_4. Beyond seven letters the note stays at
// 7. A change of letters at equal length counts as a selection.
void PlaySelectionSound(std::size_t before, std::size_t now) {
    AudioModule::Instance().VibrateSeries();
    PlaySound(fmt::format("letter_{}_{}", now < before ? "deselect" : "select",
                          std::min(std::max(before, now), kHighestNote)));
}

}  // namespace

// A filled m_CheckedList is what marks a drag in progress, so a second cell cannot start another.
// Without the check that the pointer is held, the next Update would take the drag as released and
// judge a single letter.
void SearchGame::OnDragStart(IntVector2 pos) {
    if (!IsPlayable() || !m_CheckedList.empty() || !Input::PointerHeld()) return;
    m_StartPos = pos;
    m_StartScreenPos = Input::PointerPosition();
    m_StartTime = Time::Elapsed();
    m_DragString = m_GameLevel.AllLetterDataDic.At(pos).Letter;
    m_CheckedList = {pos};
    PlaySound("letter_select_1");

    m_DragsHint = m_HintLineSpaceDic.contains(pos);
    if (m_DragsHint) {
        // The hint's dot itself becomes the bar of this drag and moves above its siblings. It
        // stays in the dictionary until an answer is accepted, so a rejected drag can leave it in
        // place.
        m_CurrentLineSpace = m_HintLineSpaceDic.at(pos);
        m_CurrentLineSpace->GetNode().SetAsLastSibling();
    } else {
        // A hint may be recorded before its dot exists, as the rocket records all its hints and
        // then shows them one by one. The bar takes the hint's colour even then.
        const AnswerHistory* hinted = OpenHintAt(pos);
        m_CurrentLineSpace = CreateOneLineSpace(hinted ? hinted->m_Color : m_LevelHistory.GetNextColor(false), pos);
    }
    m_TextPreview->StartShowText(m_CurrentLineSpace->GetColor(), m_DragString);
    CellAt(pos).ShowCheckedUI(true, m_CurrentLineSpace->GetColor());
}

// The frame in which the pointer is let go still updates the selection, and then judges it.
void SearchGame::Update() {
    if (IsPlayable() && !m_CheckedList.empty()) ShowCurrentLine(!Input::PointerHeld());
}

void SearchGame::ShowCurrentLine(bool checkAnswer) {
    // Pointer positions are in screen pixels and cells in canvas units. If the screen were twice
    // as wide as the reference, a drag of 100 pixels would count as 50.
    Vector2 drag = (Input::PointerPosition() - m_StartScreenPos) * (Canvas::kReferenceSize.x / Screen::Width());
    // On a board turned by 180 degrees, a drag to the right runs to the left in the grid's own
    // terms.
    if (m_LevelHistory.m_Forward) drag = -drag;
    const Selection selection = Select(m_GameLevel, m_StartPos, drag, m_CellSide);

    m_CurrentLineSpace->ShowLine(selection.direction, selection.length);
    // Only the cells that differ between the old and the new selection are touched, so
    // m_CheckedList may be replaced only after both loops.
    for (const IntVector2 pos : m_CheckedList) {
        if (std::ranges::count(selection.cells, pos) == 0) CellAt(pos).ShowCheckedUI(false);
    }
    for (const IntVector2 pos : selection.cells) {
        if (std::ranges::count(m_CheckedList, pos) == 0)
            CellAt(pos).ShowCheckedUI(true, m_CurrentLineSpace->GetColor());
    }
    m_CheckedList = selection.cells;

    if (!checkAnswer) {
        // The old text is still needed here for the comparison and the sound; ShowDragString
        // overwrites it.
        if (selection.text != m_DragString) PlaySelectionSound(m_DragString.size(), selection.text.size());
        return ShowDragString(selection.text);
    }
    AudioModule::Instance().Vibrate();
    const auto seconds = static_cast<float>(Time::Elapsed() - m_StartTime);
    const std::string text = ReleasedText(m_GameLevel, selection, glm::length(drag), seconds);
    Log("CheckAnswer: {}", text);
    ShowDragString(text);
    // A word that was already found fails this check too and is treated as a wrong selection.
    m_LevelHistory.CheckAnswerCanShow(text) ? AcceptAnswer(text, selection.direction) : RejectSelection();
    // Both outcomes still read the selected cells, so the list is cleared last. That also ends the
    // drag.
    m_CheckedList.clear();
}

void SearchGame::ShowDragString(const std::string& text) {
    if (text == m_DragString) return;
    m_DragString = text;
    m_TextPreview->SetText(text);
}

// A hint's bar shrinks back to its dot. A free bar is destroyed and its colour goes to the end of
// the queue, so the next free drag starts with the colour after it; the queue is part of the
// progress and is saved.
void SearchGame::RejectSelection() {
    if (m_DragsHint) {
        m_CurrentLineSpace->ShowPoint();
    } else {
        m_CurrentLineSpace->GetNode().Destroy();
        m_LevelHistory.ChangeNextColor();
        SaveLevelHistory();
    }
    m_TextPreview->FadeOut(false);
    for (const IntVector2 pos : m_CheckedList) CellAt(pos).ShowCheckedUI(false);
    ++m_ErrorNum;
    PlaySound("word_invalid");
}

void SearchGame::AcceptAnswer(const std::string& answer, Direction direction) {
    PlaySound("answer_word");
    // The history changes and is saved before anything is animated, so leaving during the
    // animations loses nothing.
    const AnswerHistory& found = *m_LevelHistory.FindAnswer(answer, m_GameLevel.m_ModeState);
    SaveLevelHistory();
    if (m_LevelHistory.m_FindWordList.size() == 1) ShowDictionaryButton(m_WordOnlineBtn, true);
    m_TextPreview->FadeOut(true);

    if (m_DragsHint) {
        // The dot now serves as the answer's bar. Left in the dictionary, it would be recoloured
        // or destroyed by SettleHintAt below.
        m_HintLineSpaceDic.erase(m_StartPos);
        // Several answers can start in one cell, so the dot may have worn the colour of another
        // word than the one found.
        m_CurrentLineSpace->SetColor(LineColor(found.m_Color));
    }
    // The two differ when the grid happens to spell the word a second time.
    SettleHintAt(m_StartPos);
    SettleHintAt(StartOf(answer));
    // The bar already covers the start cell, so a word of five letters reaches over four more.
    m_CurrentLineSpace->ShowAnswerLine(direction, std::ssize(answer) - 1, true);
    m_AllLineSpaceList.push_back(m_CurrentLineSpace);

    PlayFindAnswerAni(answer);
    Praise(answer);
    if (m_LevelHistory.IsComplete()) GameComplete();
}

/// A cell's dot and white letter pass to the next hinted word from there, or go when there is none.
void SearchGame::SettleHintAt(IntVector2 pos) {
    // This has to run after FindAnswer has closed the word just found, or that word could still
    // count as the open hint here.
    const AnswerHistory* hinted = OpenHintAt(pos);
    hinted ? CellAt(pos).HintLetter(false, LineColor(hinted->m_Color)) : CellAt(pos).ClearHint();
    const auto dot = m_HintLineSpaceDic.find(pos);
    if (dot == m_HintLineSpaceDic.end()) return;
    if (hinted) return dot->second->SetColor(LineColor(hinted->m_Color));
    dot->second->GetNode().Destroy();
    m_HintLineSpaceDic.erase(dot);
}

// Copies of the letters fly to the word in the list, which is marked found when they arrive. The
// history is ahead of the list for that time.
void SearchGame::PlayFindAnswerAni(const std::string& answer) {
    const Vector2 target = m_AnswerRegion->GetLineWordPos(answer);
    for (const IntVector2 pos : m_CheckedList) {
        Node& copy = CopyLetter(CellAt(pos).FindAnswer()).GetNode();
        MoveTo(copy, Space::World, target, kLetterFlightTime);
        ScaleTo(copy, 0.1f, kLetterFlightTime);
        copy.DestroyAfter(kLetterFlightTime);
    }
    DelayedCall(kLetterFlightTime, {this, [this, answer] { m_AnswerRegion->FindAnswer(answer); }});
}

Text& SearchGame::CopyLetter(const Text& letter) {
    const auto copy = Make<Text>(m_EffectParent, "FlyLetter", letter.GetText(), letter.Style()).Size(m_CellSide);
    copy.GetNode().SetPosition(letter.GetNode().Position());
    return *copy;
}

void SearchGame::Praise(const std::string& answer) {
    // Ties count as longest: with answers of 4, 6 and 6 letters, either of the long ones
    // qualifies.
    const bool isLongest = std::ranges::none_of(m_LevelHistory.m_AllAnswerDic,
                                                [&](const auto& other) { return other.first.size() > answer.size(); });
    if (m_LevelHistory.IsComplete() || (isLongest && !m_IsShowMaxLenEncourage)) {
        RefreshEncourageWord(true);
        m_IsShowMaxLenEncourage = true;
    } else if (m_ErrorNum >= kErrorsBeforePraise) {
        // The count of wrong selections runs on across finds until a short praise resets it: three
        // errors, a find, two more errors and another find bring one.
        RefreshEncourageWord(false);
        m_ErrorNum = 0;
    }
}

void SearchGame::RefreshEncourageWord(bool isLength) {
    using Words = std::span<const std::string_view>;
    const Words words = isLength ? Words(LengthEncourageWords) : Words(ShortEncourageWords);
    const std::string_view word = Rng().Pick(words);
    LastEncourageWord = word == LastEncourageWord ? words.front() : word;

    auto& banner = Instantiate<EncourageEffect>(m_EncouragePrefab, m_EffectParent);
    banner.GetNode().SetPosition(m_TextPreview->GetNode().Position() - Vector2(0, 0.5f));
    PlaySound("encourage_show");
    banner.ShowEffect(Rng().Range(0, kBannerPictures), std::string(LastEncourageWord), {});
}

}  // namespace lumi::SearchGame
