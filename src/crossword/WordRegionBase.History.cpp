// The level's saved progress: chosen at each load, and stored after every revealed letter and bonus word.

#include "crossword/WordRegionBase.h"
#include "crossword/board/LineWord.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"

namespace lumi {

// Resumes the stored progress if it parses and fits the current level. Otherwise a fresh history
// is created and saved at once, which replaces whatever was stored. m_gameLevel must be set before
// this call.
void WordRegionBase::GetLevelHistory(int answerCount) {
    const std::string text = GetLevelHistoryString();
    auto stored = LevelHistory::Parse(text);
    if (stored && stored->FitsLevel(*m_gameLevel)) {
        m_IsFirstEnterLevel = false;
        m_levelHistory = std::move(*stored);
        return;
    }
    m_IsFirstEnterLevel = true;
    m_levelHistory.emplace(m_gameLevel->level, m_gameLevel->letterString, m_gameLevel->answerLayout, answerCount);
    SaveLevelHistory(false);
}

std::string WordRegionBase::GetLevelHistoryString() {
    return PlayerPrefsUtil::GetString(GameDefine::LevelHistoryStr);
}

// Empty text means that there is no progress to keep, either on a clear or without a history. In
// that case the idle timer is paused; a real save restarts it, so each recorded letter also
// postpones the next tip.
void WordRegionBase::SaveLevelHistory(bool isClear) {
    const std::string text = isClear || !m_levelHistory ? std::string() : m_levelHistory->ToJson();
    if (text.empty()) {
        // The level has counted, and its bonus coins with it.
        if (isClear) PlayerPrefsUtil::DeleteKey(kBonusPaidKey);
        PauseIdleTimer();
    } else {
        RestartIdleTimer();
    }
    OnSaveLevelHistory(text);
}

// When AddRevealed reports true, the answer is also completed, and its colour index is stored with
// it so that a reload shows the same colour.
void WordRegionBase::RecordRevealed(const std::string& answer, int index) {
    const LineWord* word = GetLineWord(answer);
    if (!m_levelHistory || !word) return;
    if (m_levelHistory->AddRevealed(answer, word->CellCount(), index)) {
        m_levelHistory->CompleteAnswer(answer, GetDoneAnswerColorIndex(answer));
    }
    SaveLevelHistory(false);
}

// An index of -1 stands for a whole word solved by a swipe. Any other index is a single letter
// from a hint, which drops the pending swipe colour.
void WordRegionBase::SaveAnswerWord(const std::string& answerWord, int index) {
    if (index != -1) m_WordColors.DropPending();
    RecordRevealed(answerWord, index);
}

// Expects the answer and the cell index in this order and ignores an event of another shape.
// Unlike SaveAnswerWord, it leaves the pending colour alone.
void WordRegionBase::OnPassiveAppear(const EventInfo& info) {
    if (info.ValueList.size() < 2) return;
    const std::string* answer = info.ValueList[0].TryAs<std::string>();
    const int* index = info.ValueList[1].TryAs<int>();
    if (answer && index) RecordRevealed(*answer, *index);
}

// Does not look for duplicates: CheckAnswer has turned repeats away before it calls this.
void WordRegionBase::SaveExtraWord(const std::string& extraWord) {
    if (!m_levelHistory) return;
    m_levelHistory->extraList.push_back(extraWord);
    SaveLevelHistory(false);
}

std::vector<std::string> WordRegionBase::GetExtraList() const {
    return m_levelHistory ? m_levelHistory->extraList : std::vector<std::string>();
}

int WordRegionBase::GetUserExtraWordCount() const {
    return m_levelHistory ? static_cast<int>(m_levelHistory->extraList.size()) : 0;
}

int WordRegionBase::GetUserStarNum() const {
    return m_levelHistory ? m_levelHistory->starCount : 0;
}

}  // namespace lumi
