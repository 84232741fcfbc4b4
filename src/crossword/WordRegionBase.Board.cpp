// The board's words and cells as the rest of the scene sees them, the found words, the coins and the colours.

#include "crossword/WordRegionBase.h"

#include <algorithm>

#include "crossword/board/LetterCell.h"
#include "crossword/board/LineWord.h"
#include "crossword/widgets/MoneyButton.h"
#include "data/assets/DataManager.h"
#include "data/player/PlayerDataModule.h"
#include "engine/platform/Random.h"
#include "frame/dialogs/UIManager.h"

namespace lumi {

// Returns null when the level has no such answer, which OnCheckAnswer uses as its test for a level
// word.
LineWord* WordRegionBase::GetLineWord(const std::string& answer) const {
    const Ref<LineWord>* word = m_lineWords.Find(answer);
    return word ? word->Get() : nullptr;
}

// The order of this list matters: CellOf uses a hint's word number as an index into it.
std::vector<Ref<LineWord>> WordRegionBase::LineWords() const {
    return m_lineWords.Values();
}

LineWord* WordRegionBase::GetAloneLineWord() const {
    for (const auto& [answer, word] : m_lineWords) {
        if (word && word->IsAloneAnswer) return word.Get();
    }
    return nullptr;
}

// Goes by the data state, not by what is visible: a word whose letters are still flying no longer
// counts as open. Null means that no word is left to solve.
LineWord* WordRegionBase::GetNextNeedLinkWord() const {
    for (const auto& [answer, word] : m_lineWords) {
        if (word && !word->IsDataShow) return word.Get();
    }
    return nullptr;
}

// Registers a cell and detects crossings on the way. If one word already has a cell at (2, 3) and
// another word's cell arrives with the same index, the two answers are recorded as crossing and
// (2, 3) joins the overlap list. Both cells stay in the list.
void WordRegionBase::AddLetterCellList(LetterCell& otherCell) {
    for (const Ref<LetterCell>& cell : m_letterCellList) {
        if (!cell || cell.Get() == &otherCell || cell->V2Index != otherCell.V2Index) continue;
        m_WordColors.AddCrossing(cell->GetLineWord().Answer, otherCell.GetLineWord().Answer);
        m_OverlapLetterCellIntVector2List.push_back(otherCell.V2Index);
        break;
    }
    // Compares by identity, not by position, so the same cell is not added twice while two
    // crossing cells are both kept.
    if (std::ranges::find(m_letterCellList, &otherCell) == m_letterCellList.end())
        m_letterCellList.emplace_back(otherCell);
}

bool WordRegionBase::CheckIsOverlapIntVector2(IntVector2 intVector2) const {
    return std::ranges::find(m_OverlapLetterCellIntVector2List, intVector2) != m_OverlapLetterCellIntVector2List.end();
}

// A crossing has two cells at one index. Without isIgnoreCover the covered one is skipped; with
// it, the first registered cell is returned whatever its state.
LetterCell* WordRegionBase::GetLetterCellByIntVector2(IntVector2 v2Index, bool isIgnoreCover) const {
    for (const Ref<LetterCell>& cell : m_letterCellList) {
        if (cell && cell->V2Index == v2Index && (isIgnoreCover || !cell->IsCover())) return cell.Get();
    }
    return nullptr;
}

// Finds the other cell of a crossing. The overlap test comes first, so ordinary cells return null
// without a search through the list.
LetterCell* WordRegionBase::GetCoverLetterCell(const LetterCell* otherCell) const {
    if (!otherCell || !CheckIsOverlapIntVector2(otherCell->V2Index)) return nullptr;
    for (const Ref<LetterCell>& cell : m_letterCellList) {
        if (cell && cell.Get() != otherCell && cell->V2Index == otherCell->V2Index) return cell.Get();
    }
    return nullptr;
}

// Counts no daily task, so it suits words whose task was counted before, such as a bonus word
// whose letters fly later.
void WordRegionBase::AddFindWords(const std::vector<std::string>& list) {
    m_allFindWords.insert(m_allFindWords.end(), list.begin(), list.end());
    if (m_allFindWords.size() == 1) FindFirstWord();
}

// Counts the word for the daily task as well, so call it once per newly found answer.
void WordRegionBase::AddFindWords(const std::string& answer) {
    PlayerDataModule::Instance().UpdateTaskPair(TaskType::DailyTaskWord, 1);
    m_allFindWords.push_back(answer);
    if (m_allFindWords.size() == 1) FindFirstWord();
}

void WordRegionBase::ShowAloneWordCoin() {
    if (IsPlayOldLevel) return;
    for (const auto& [answer, word] : m_lineWords) {
        if (word && word->IsAloneAnswer) word->ShowAloneCellCoin();
    }
}

// Stores the coin at once but holds it back from the money display until FlyMoney releases it.
// After two calls, two coins are held and the next two FlyMoney calls release one each.
void WordRegionBase::PayAloneCoin() {
    if (IsPlayOldLevel) return;
    PlayerDataModule::Instance().UpdateMoney(1, ResourceType::Reward, false, "AloneLetterCell");
    MoneyButton::HoldBack(1);
    ++m_UnlandedCoins;
}

// The animation plays even when no coin is held back; only the release depends on the counter.
void WordRegionBase::FlyMoney(Vector2 startPos, float size) {
    if (IsPlayOldLevel) return;
    if (m_UnlandedCoins > 0) {
        --m_UnlandedCoins;
        MoneyButton::Release(1);
    }
    if (m_MoneyBtn) m_MoneyBtn->StartCoinAnimation(startPos, {}, size, 0.6f);
}

void WordRegionBase::DestroyPlayingEffect() {
    // Runs from the last child to the first, so that removing one does not shift the indexes still
    // to be visited.
    for (int i = m_EffectParent->ChildCount() - 1; i >= 0; --i) m_EffectParent->Child(i).Destroy();
}

void WordRegionBase::OpenDictionary(const std::string& answer) const {
    UIManager::Instance().ShowUI("Prefabs/DictionaryPanel", {m_allFindWords, answer});
}

void WordRegionBase::SetCurIridelColor(char startChar) {
    const int index = m_WordColors.PickSwipeColor(startChar, m_allFindWords, Rng());
    CurIridelColor = DataManager::GetIridelColor(index);
}

int WordRegionBase::GetDoneAnswerColorIndex(const std::string& answer) {
    return m_WordColors.GetDoneAnswerColorIndex(answer, Rng());
}

// The colour comes from the saved history, so a solved word keeps it after a reload. An unsolved
// or unknown answer is white. Contains is tested before At, so a missing answer is never looked
// up.
Color WordRegionBase::GetCurIridelColor(const std::string& answer) const {
    const LevelHistory* history = History();
    if (!history || !history->answerDic.Contains(answer) || !history->IsComplete(answer)) return kWhite;
    return DataManager::GetIridelColor(history->answerDic.At(answer).colorIndex);
}

// Same lookup as the colour, but the fallback is the sprite with index 0.
Sprite WordRegionBase::GetCurIridelSprite(const std::string& answer) const {
    const LevelHistory* history = History();
    if (!history || !history->answerDic.Contains(answer) || !history->IsComplete(answer)) {
        return DataManager::GetIridelSprite(0);
    }
    return DataManager::GetIridelSprite(history->answerDic.At(answer).colorIndex);
}

}  // namespace lumi
