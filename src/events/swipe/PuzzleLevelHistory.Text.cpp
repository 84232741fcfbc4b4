// The stored form of the level in play, a JSON object whose members follow the record's fields, and the check that a
// stored state still fits its level before it replaces anything.

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "events/swipe/PuzzleLevelHistory.h"
#include "frame/util/JsonUtil.h"

namespace lumi::SwipeGame {
namespace {

/// Wider boards than this leave tiles too small to press.
constexpr int kWidestBoard = 40;

Json CellJson(IntVector2 cell) {
    return {{"x", cell.x}, {"y", cell.y}};
}

IntVector2 ReadCell(const Json& json) {
    IntVector2 cell;
    JsonUtil::ReadMember(json, "x", cell.x);
    JsonUtil::ReadMember(json, "y", cell.y);
    return cell;
}

// The letter is written as a string of one character, because a plain char would become a number
// in JSON. The hint is stored as its number, so the values of HintType must not change while saved
// levels exist.
Json LetterJson(const PuzzleLetterData& letter) {
    return {{"answer", letter.answer},
            {"letter", std::string(1, letter.letter)},
            {"index", letter.index},
            {"intV2", CellJson(letter.intV2)},
            {"hintType", static_cast<int>(letter.hintType)}};
}

// Throws on a value that no letter can have; Parse catches it and gives up the whole text.
PuzzleLetterData ReadLetter(const Json& json) {
    PuzzleLetterData letter;
    JsonUtil::ReadMember(json, "answer", letter.answer);
    std::string text(1, letter.letter);
    JsonUtil::ReadMember(json, "letter", text);
    // Only the first character is taken below, so "AB" would otherwise pass as A, and an empty
    // text has no first letter.
    if (text.size() != 1) throw std::invalid_argument("a letter is one character");
    letter.letter = text[0];
    JsonUtil::ReadMember(json, "index", letter.index);
    if (json.contains("intV2")) letter.intV2 = ReadCell(json.at("intV2"));
    int hint = 0;
    JsonUtil::ReadMember(json, "hintType", hint);
    // The cast accepts numbers that name no hint. A 4 would then count as neither a letter hint
    // nor a cell hint, so only 0 to 3 pass.
    if (hint < 0 || hint > static_cast<int>(HintType::Both)) throw std::invalid_argument("no such hint");
    letter.hintType = static_cast<HintType>(hint);
    return letter;
}

Json AnswerJson(const PuzzleAnswerData& answer) {
    Json letters = Json::array();
    for (const PuzzleLetterData& letter : answer.letterList) letters.push_back(LetterJson(letter));
    return {{"answer", answer.answer},
            {"intVector2", CellJson(answer.intVector2)},
            {"isHorizontal", answer.isHorizontal},
            {"isForward", answer.isForward},
            {"isFind", answer.isFind},
            {"letterList", std::move(letters)}};
}

PuzzleAnswerData ReadAnswer(const Json& json) {
    PuzzleAnswerData answer;
    JsonUtil::ReadMember(json, "answer", answer.answer);
    // The at call throws on a missing member, so an absent one is passed over and the field keeps
    // its default.
    if (json.contains("intVector2")) answer.intVector2 = ReadCell(json.at("intVector2"));
    JsonUtil::ReadMember(json, "isHorizontal", answer.isHorizontal);
    JsonUtil::ReadMember(json, "isForward", answer.isForward);
    JsonUtil::ReadMember(json, "isFind", answer.isFind);
    if (json.contains("letterList")) {
        for (const Json& letter : json.at("letterList")) answer.letterList.push_back(ReadLetter(letter));
    }
    return answer;
}

/// The letters of one answer, each once, in the order its direction gives them.
bool FitsAnswer(const std::string& word, const PuzzleAnswerData& answer) {
    const int length = static_cast<int>(word.size());
    // The equal lengths tested here keep both the list position and the word index in range in the
    // loop.
    if (answer.answer != word || std::ssize(answer.letterList) != length) return false;
    for (int p = 0; p < length; ++p) {
        const PuzzleLetterData& letter = answer.letterList[p];
        // In a row read from right to left, CAT lies as T, A, C: position 0 must hold index 2, and
        // position 2 index 0. A column read from top to bottom is reversed too, since positions
        // count upward.
        const int index = answer.IsReversed() ? length - 1 - p : p;
        if (letter.answer != word || letter.index != index || letter.letter != word[index]) return false;
    }
    return true;
}

}  // namespace

// Each word is written both as the key and inside its answer; FitsLevel later requires the two to
// agree.
std::string PuzzleLevelHistory::ToJson() const {
    Json answers = Json::object();
    for (const auto& [word, answer] : PuzzleAnswerDic) answers[word] = AnswerJson(answer);
    const Json json = {{"Level", Level},
                       {"PuzzleAnswerDic", std::move(answers)},
                       {"ExtraList", ExtraList},
                       {"FindWordList", FindWordList},
                       {"WidthMaxNum", WidthMaxNum},
                       {"LetterSize", LetterSize}};
    return json.dump();
}

// Checks the form only. A result may still belong to another level or hold an impossible wall, so
// FitsLevel has to accept it before it is used. Empty text gives nothing and logs no error.
std::optional<PuzzleLevelHistory> PuzzleLevelHistory::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        const Json json = Json::parse(text);
        PuzzleLevelHistory history;
        JsonUtil::ReadMember(json, "Level", history.Level);
        if (json.contains("PuzzleAnswerDic")) {
            // Asking for the object itself throws when the member is of another kind, such as an
            // array, and so rejects the text.
            for (const auto& [word, answer] : json.at("PuzzleAnswerDic").get_ref<const Json::object_t&>()) {
                if (!history.PuzzleAnswerDic.Add(word, ReadAnswer(answer))) throw std::invalid_argument("twice");
            }
        }
        JsonUtil::ReadMember(json, "ExtraList", history.ExtraList);
        JsonUtil::ReadMember(json, "FindWordList", history.FindWordList);
        JsonUtil::ReadMember(json, "WidthMaxNum", history.WidthMaxNum);
        JsonUtil::ReadMember(json, "LetterSize", history.LetterSize);
        return history;
    } catch (const std::exception& error) {
        LogError("Cannot read the swipe level in play: {}", error.what());
        return std::nullopt;
    }
}

bool PuzzleLevelHistory::FitsLevel(const std::vector<std::string>& answers) const {
    // The loop below looks up the level's words only, so an additional stored answer would go
    // unnoticed without the comparison of counts.
    if (PuzzleAnswerDic.size() != answers.size() || IsComplete()) return false;
    // A LetterSize that is not a number would pass the comparison with 0, which is false for it,
    // so finiteness is tested as well. A width of 40 is accepted and 41 is not.
    if (WidthMaxNum < 1 || WidthMaxNum > kWidestBoard || !std::isfinite(LetterSize) || LetterSize <= 0) return false;
    std::set<IntVector2> cells;
    for (const std::string& word : answers) {
        const PuzzleAnswerData* answer = PuzzleAnswerDic.Find(word);
        if (!answer || !FitsAnswer(word, *answer)) return false;
        // Other letters may have fallen into the cells of a found answer, so its old cells must
        // not count as taken.
        if (answer->isFind) continue;
        for (const PuzzleLetterData& letter : answer->letterList) {
            const IntVector2 board(WidthMaxNum, WidthMaxNum);
            // The insertion fails when another letter already holds the cell.
            if (!board.CheckInRange(letter.intV2, false) || !cells.insert(letter.intV2).second) return false;
        }
    }
    // Tested only once all cells are gathered, because the letter below may belong to a later
    // answer. With (2,0), (2,1) and (2,3) filled, the last one fails, since (2,2) is empty.
    const auto standing = [&](IntVector2 cell) { return cell.y == 0 || cells.contains(cell + IntVector2::down); };
    const auto isAnswer = [&](const std::string& word) { return PuzzleAnswerDic.Contains(word); };
    return std::ranges::all_of(cells, standing) && std::ranges::all_of(FindWordList, isAnswer);
}

}  // namespace lumi::SwipeGame
