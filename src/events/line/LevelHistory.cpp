/*
 * Answers questions about a level in progress and records its changes. The layout holds the
 * letters of each word, and `AnswerList` the words found so far; completion, the words left and
 * the next trace colour are worked out from these two and the colour list. Colours are kept as
 * text, so they pass through `ColorText` and `ParseColor` on the way in and out.
 */
#include "events/line/LevelHistory.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lumi::LineGame {
namespace {

int Byte(float channel) {
    // Rounds to the nearest step, so 0.5 becomes 128, and clamps first so that each channel fits
    // two hex digits.
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

std::string ColorText(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

Color ParseColor(std::string_view text) {
    // Unreadable text gives white instead of failing.
    return Color::Parse(text).value_or(kWhite);
}

bool LevelHistory::IsFound(const std::string& word) const {
    return std::ranges::count(AnswerList, word) > 0;
}

bool LevelHistory::IsComplete() const {
    // `all_of` is true for an empty layout, so without the first test a history with no words
    // would count as complete.
    return !LetterDataDict.empty() &&
           std::ranges::all_of(LetterDataDict, [&](const auto& entry) { return IsFound(entry.first); });
}

std::vector<std::string> LevelHistory::GetNoAnswerList() const {
    std::vector<std::string> words = LetterDataDict.Keys();
    std::erase_if(words, [&](const std::string& word) { return IsFound(word); });
    return words;
}

Color LevelHistory::TouchColor() const {
    if (ColorList.empty()) return kWhite;
    // The number of words found picks the next colour: after 3 of 5 words it is index 3. Once all
    // 5 are found, the limit keeps it at 4.
    const std::size_t index = std::min(AnswerList.size(), ColorList.size() - 1);
    return ParseColor(ColorList[index]);
}

// Call it once for each word, as the word is appended without a test for repeats and
// `CheckLevelHistory` rejects a list that has them.
void LevelHistory::SaveAnswer(const std::string& word, Color color) {
    if (word == CurHintWordAnswer) CurHintWordAnswer.clear();
    if (word == CurHintLetterAnswer) CurHintLetterAnswer.clear();
    AnswerList.push_back(word);
    if (auto* letters = LetterDataDict.Find(word)) {
        for (LetterData& letter : *letters) {
            letter.State = LetterState::WordShow;
            letter.ColorStr = ColorText(color);
        }
    }
}

// Gives the first letter still `Normal`, or null when the word is unknown or has none left. The
// pointer leads into the layout, so a change made through it is a change to the history.
LetterData* LevelHistory::NextHiddenLetter(const std::string& word) {
    auto* letters = LetterDataDict.Find(word);
    if (!letters) return nullptr;
    const auto hidden = std::ranges::find(*letters, LetterState::Normal, &LetterData::State);
    return hidden == letters->end() ? nullptr : &*hidden;
}

// Recolours the letters that hints have revealed in the pending word and returns them for the
// caller to repaint. The list is empty when no such word is pending.
std::vector<LetterData*> LevelHistory::TintRevealedLetters(Color color) {
    std::vector<LetterData*> tinted;
    auto* letters = LetterDataDict.Find(CurHintLetterAnswer);
    if (!letters) return tinted;
    for (LetterData& letter : *letters) {
        if (letter.State != LetterState::LetterShow) continue;
        letter.ColorStr = ColorText(color);
        tinted.push_back(&letter);
    }
    return tinted;
}

}  // namespace lumi::LineGame
