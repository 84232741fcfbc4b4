/*
 * Keeps the record of the level in play: it turns an answer's letters to a new direction, tells
 * which open answers can be swiped, and notes finds and hints. PuzzleAnswerDic holds the state
 * that the queries read, and FindWordList keeps the order of the finds beside it. The returned
 * lists point into PuzzleAnswerDic, so they must not outlive a change to its entries.
 */
#include "events/swipe/PuzzleLevelHistory.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace lumi::SwipeGame {

void PuzzleAnswerData::SetNewLayout(IntVector2 start, bool horizontal, bool forward) {
    // Must come before the assignments, since IsReversed reads the old direction. A forward row
    // turned into a forward column goes from not reversed to reversed, so its letters are turned
    // round.
    if (IsReversed() != (horizontal != forward)) std::ranges::reverse(letterList);
    intVector2 = start;
    isHorizontal = horizontal;
    isForward = forward;
}

PuzzleLetterData* PuzzleAnswerData::LetterAt(int index) {
    return const_cast<PuzzleLetterData*>(std::as_const(*this).LetterAt(index));
}

const PuzzleLetterData* PuzzleAnswerData::LetterAt(int index) const {
    // Searched by index, because in a reversed run the first letter of the word stands last in the
    // list.
    const auto found = std::ranges::find(letterList, index, &PuzzleLetterData::index);
    return found == letterList.end() ? nullptr : &*found;
}

std::vector<const PuzzleAnswerData*> PuzzleLevelHistory::GetNotFindAnswer() const {
    std::vector<const PuzzleAnswerData*> open;
    for (const auto& [word, answer] : PuzzleAnswerDic) {
        if (!answer.isFind) open.push_back(&answer);
    }
    return open;
}

bool PuzzleLevelHistory::CheckAnswerCanPress(const std::string& answer) const {
    const PuzzleAnswerData* data = PuzzleAnswerDic.Find(answer);
    if (!data || data->isFind) return false;
    // Letters are stored rightward or upward whatever the reading direction, so one step serves
    // both. Row cells (1,0), (2,0), (4,0) fail at the third, where (3,0) is expected.
    const IntVector2 step = data->isHorizontal ? IntVector2::right : IntVector2::up;
    const auto& letters = data->letterList;
    for (std::size_t p = 1; p < letters.size(); ++p) {
        if (letters[p].intV2 != letters[p - 1].intV2 + step) return false;
    }
    return true;
}

std::vector<const PuzzleAnswerData*> PuzzleLevelHistory::GetCanPressAnswerList() const {
    std::vector<const PuzzleAnswerData*> swipeable;
    for (const auto& [word, answer] : PuzzleAnswerDic) {
        if (CheckAnswerCanPress(word)) swipeable.push_back(&answer);
    }
    return swipeable;
}

void PuzzleLevelHistory::AddPuzzleAnswer(const std::string& answer, int index, HintType hintType) {
    PuzzleAnswerData* data = PuzzleAnswerDic.Find(answer);
    if (!data) return LogWarning("调用错误！该单词不存在！！！！");
    // An index of -1 marks the whole answer found. Repeating it adds no second entry to the list.
    if (index < 0 || index >= std::ssize(data->answer)) {
        data->isFind = true;
        if (std::ranges::count(FindWordList, answer) == 0) FindWordList.push_back(answer);
        return;
    }
    PuzzleLetterData* letter = data->LetterAt(index);
    // A letter hint followed by a cell hint becomes Both, but the same kind twice is refused and
    // changes nothing.
    const bool fits = letter && (hintType == HintType::Letter || hintType == HintType::Cell) &&
                      letter->hintType != hintType && letter->hintType != HintType::Both;
    if (!fits) return LogWarning("Error, please check code.");
    letter->hintType = letter->hintType == HintType::Default ? hintType : HintType::Both;
}

// Adds only what is missing, so words already listed keep their order; new ones follow, found
// answers before extra words.
void PuzzleLevelHistory::UpdateFindWordList() {
    const auto add = [this](const std::string& word) {
        if (std::ranges::count(FindWordList, word) == 0) FindWordList.push_back(word);
    };
    for (const auto& [word, answer] : PuzzleAnswerDic) {
        if (answer.isFind) add(word);
    }
    for (const std::string& word : ExtraList) add(word);
}

}  // namespace lumi::SwipeGame
