// Judging a released swipe: too short, an answer, a repeat, a bonus word or wrong.

#include "crossword/WordRegionBase.h"
#include "crossword/board/LineWord.h"
#include "crossword/bonus/ExtraWordBtn.h"
#include "crossword/wheel/Pan.h"
#include "crossword/wheel/TextTipPreview.h"
#include "data/database/SqliteManager.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"

namespace lumi {
namespace {

constexpr float kFlyTime = 0.3f;

}  // namespace

// Handles the cases that need no lookup and passes the rest on in lower case, so the answers, the
// bonus list and the dictionary are all searched with the same spelling.
void WordRegionBase::DoCheckAnswer() {
    const std::string word = m_TextPreview->GetText();
    // Nothing was swiped, so there is no fade to wait for and the buttons are released at once.
    if (word.empty()) {
        GameManager::Instance()->ControllerBtnState(true);
        return;
    }
    AudioModule::Instance().VibrateSeries();
    // A single letter counts as a tap, not as a mistake, so the error counter stays unchanged.
    if (word.size() == 1) {
        m_Pan->ClickNoUseSafe();
        m_TextPreview->FadeIn();
        m_TextPreview->SetActive(false);
        return;
    }
    // Unlike a single letter, a word that is too short adds to the errors that lead to praise
    // later.
    if (IsTooShortWord(word.size(), m_IsLimitBonusWord)) {
        ++m_ErrorNum;
        PlaySound("word_invalid");
        m_TextPreview->FadeOut(false, false, false, {});
        return;
    }
    CheckAnswer(ToLower(word));
}

// Collects the facts and leaves the verdict to JudgeWord. The optional has three states: empty for
// a word outside the level, false for an open answer, true for a solved one. The dictionary search
// is passed as a function, so it runs only if the verdict needs it.
Judgement WordRegionBase::OnCheckAnswer(const std::string& checkWord) {
    std::optional<bool> complete;
    if (const LineWord* word = GetLineWord(checkWord)) complete = word->IsDataShow;
    const bool inExtraList =
        m_levelHistory && std::ranges::find(m_levelHistory->extraList, checkWord) != m_levelHistory->extraList.end();
    return JudgeWord(complete, inExtraList, [&] { return IsExtralWord(checkWord); });
}

// Without an open database no word is recognised as a bonus word.
bool WordRegionBase::IsExtralWord(const std::string& answer) const {
    if (answer.size() <= 1) return false;
    const auto& sqlite = SqliteManager::Instance();
    return sqlite && sqlite->IsWord(answer);
}

// Wrong words and repeats return early, so the code after them deals only with new finds. A new
// bonus word is stored before its animation, a new answer after the preview has faded.
void WordRegionBase::CheckAnswer(const std::string& checkWord) {
    const Judgement result = OnCheckAnswer(checkWord);
    if (!result.isRight && !result.isExtra) {
        ++m_ErrorNum;
        PlaySound("word_invalid");
        Log("CheckAnswer: Error word.");
        m_TextPreview->FadeOut(false, false, false, {});
        return;
    }
    if (result.isExtra && result.isReapte) {
        PlaySound("bonus_word_again");
        m_ExtraWordBtn->ShowExtraRepeat();
        ShowToast("Bonus word already found");
        m_TextPreview->FadeOut(false, true, true, {});
        return;
    }
    if (result.isRight && result.isReapte) {
        PlaySound("answer_word_again");
        // A repeated answer points the player to the word on the board instead of counting as an
        // error.
        if (LineWord* word = GetLineWord(checkWord)) word->ShowWordHasFindAni();
        m_TextPreview->FadeOut(true, true, false, {});
        return;
    }

    // Read before the fade, while the letters are still in place, and copied into the callbacks as
    // the starting points of the flight.
    std::vector<Vector2> positions = m_TextPreview->GetLetterWorldPosition();
    if (result.isExtra) {
        // The word is kept in the frame that counts it, with both its tasks: a game killed before its letters land
        // would otherwise count them again, or lose one.
        PlayerDataModule& player = PlayerDataModule::Instance();
        player.UpdateTaskPair(TaskType::DailyTaskBonusWord, 1);
        player.UpdateTaskPair(TaskType::DailyTaskWord, 1);
        SaveExtraWord(checkWord);
        if (GameDefine::IsFirstFindExtralWord.Get()) GameDefine::IsFirstFindExtralWord.Set(false);
        PlaySound("bonus_word");
        m_TextPreview->FadeOut(false, false, true,
                               {this, [this, checkWord, positions] {
                                    // Found as a list, which counts no task again.
                                    AddFindWords(std::vector{checkWord});
                                    // The flight outlasts this callback, so the reference is kept
                                    // and tested again when the letters land.
                                    const Ref<ExtraWordBtn> button = m_ExtraWordBtn;
                                    StartRoutine(m_Pan->FlyExtra(m_TextFlyParent, positions, m_ExtraWordBtn->GetNode(),
                                                                 checkWord, kFlyTime, {this, [button] {
                                                                                           if (button)
                                                                                               button->ShowFindExtra();
                                                                                       }}));
                                }});
        return;
    }
    PlaySound("answer_word");
    // The word is looked up again after the fade, because a hint may have solved it in the
    // meantime. In that case nothing flies and nothing is saved a second time.
    m_TextPreview->FadeOut(true, false, false, {this, [this, checkWord, positions] {
                                                    LineWord* word = GetLineWord(checkWord);
                                                    if (!word || word->IsDataShow) return;
                                                    word->FindThisAnswer();
                                                    StartRoutine(m_Pan->FlyAnswer(m_TextFlyParent, positions,
                                                                                  Ref<LineWord>(word), kFlyTime));
                                                    // Passes -1 because the whole word is solved, not
                                                    // one cell of it.
                                                    SaveAnswerWord(checkWord, -1);
                                                }});
}

// Runs when a word is solved in the data, whether by a swipe or by hints. The word is added to the
// found list first, so the list is complete when the level ends.
void WordRegionBase::OnFindLineWordDataShow(const EventInfo& info) {
    const Ref<LineWord>* word = info.Value.TryAs<Ref<LineWord>>();
    if (!word || !*word || !(*word)->IsDataShow) return;
    AddFindWords((*word)->Answer);
    CheckGameComplete();
}

// Looks at the data state only, so the level can end while letters are still flying.
// OnFindLineWordShow starts the celebration once they are visible.
void WordRegionBase::CheckGameComplete() {
    for (const auto& [answer, word] : m_lineWords) {
        if (word && !word->IsDataShow) return;
    }
    PlayGameComplete();
}

}  // namespace lumi
