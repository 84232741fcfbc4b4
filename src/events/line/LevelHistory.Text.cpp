// The stored form of the level in play, and the check that it still belongs to its level.

#include <algorithm>
#include <set>

#include "events/line/LevelHistory.h"
#include "frame/util/JsonUtil.h"

namespace lumi::LineGame {
namespace {

/// Throws on a member that is missing or of another type.
const Json& Member(const Json& object, const char* name) {
    return object.at(name);
}

std::vector<std::string> Strings(const Json& array) {
    return array.get<std::vector<std::string>>();
}

Json LetterJson(const LetterData& letter) {
    Json json = Json::object();
    json["Letter"] = std::string(1, letter.Letter);
    json["Answer"] = letter.Answer;
    json["State"] = static_cast<int>(letter.State);
    json["Row"] = letter.Row;
    json["Col"] = letter.Col;
    // An uncoloured letter is stored as null, which `ReadLetter` turns back into an empty string.
    json["ColorStr"] = letter.ColorStr.empty() ? Json() : Json(letter.ColorStr);
    return json;
}

LetterData ReadLetter(const Json& json) {
    const auto letter = Member(json, "Letter").get<std::string>();
    const int state = Member(json, "State").get<int>();
    // Checked before the cast, so no number outside the three states becomes a `LetterState`. The
    // exception ends in the catch of `Parse`, which drops the whole history.
    if (letter.size() != 1 || state < 0 || state > 2) throw std::invalid_argument("letter");
    const Json& color = Member(json, "ColorStr");
    return {.Letter = letter[0],
            .Answer = Member(json, "Answer").get<std::string>(),
            .State = static_cast<LetterState>(state),
            .Row = Member(json, "Row").get<int>(),
            .Col = Member(json, "Col").get<int>(),
            .ColorStr = color.is_null() ? std::string() : color.get<std::string>()};
}

bool IsColor(const std::string& text) {
    return Color::Parse(text).has_value();
}

// True for cells that share a side: (2, 3) and (2, 4) differ by 1 in all, while the diagonal (2,
// 3) and (3, 4) differ by 2 and fail.
bool IsAdjacent(const LetterData& a, const LetterData& b) {
    return std::abs(a.Row - b.Row) + std::abs(a.Col - b.Col) == 1;
}

}  // namespace

// The member names must match those that `Parse` reads. Since `Parse` requires each of them,
// renaming or adding one there makes texts saved earlier unreadable.
std::string LevelHistory::ToJson() const {
    Json layout = Json::object();
    for (const auto& [word, letters] : LetterDataDict) {
        Json array = Json::array();
        for (const LetterData& letter : letters) array.push_back(LetterJson(letter));
        layout[word] = std::move(array);
    }
    Json json = Json::object();
    json["Level"] = Level;
    json["ExtraList"] = ExtraList;
    json["Row"] = Row;
    json["Col"] = Col;
    json["LetterDataDict"] = std::move(layout);
    json["AnswerList"] = AnswerList;
    json["ColorList"] = ColorList;
    json["CurHintLetterAnswer"] = CurHintLetterAnswer;
    json["CurHintWordAnswer"] = CurHintWordAnswer;
    return json.dump();
}

// Checks only the form of the text: members present, types right, letters well made. Whether the
// content fits a level is left to `CheckLevelHistory`, so call that before using the result.
std::optional<LevelHistory> LevelHistory::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        const Json json = Json::parse(text);
        LevelHistory history;
        history.Level = Member(json, "Level").get<int>();
        history.ExtraList = Strings(Member(json, "ExtraList"));
        history.Row = Member(json, "Row").get<int>();
        history.Col = Member(json, "Col").get<int>();
        // `get_ref` throws when the value is not an object, and the same holds for the arrays
        // below, so a wrong shape cannot pass as an empty layout.
        for (const auto& [word, letters] : Member(json, "LetterDataDict").get_ref<const Json::object_t&>()) {
            std::vector<LetterData> read;
            for (const Json& letter : letters.get_ref<const Json::array_t&>()) read.push_back(ReadLetter(letter));
            history.LetterDataDict.Add(word, std::move(read));
        }
        history.AnswerList = Strings(Member(json, "AnswerList"));
        history.ColorList = Strings(Member(json, "ColorList"));
        history.CurHintLetterAnswer = Member(json, "CurHintLetterAnswer").get<std::string>();
        history.CurHintWordAnswer = Member(json, "CurHintWordAnswer").get<std::string>();
        return history;
    } catch (const std::exception&) {
        // A single bad member discards everything; a partly filled history is never returned.
        return std::nullopt;
    }
}

// Compares the stored layout with the level's words and tests that it is consistent in itself. The
// order matters: sizes are settled before letters are indexed, and the board's limits before cells
// are tested against them.
bool LevelHistory::CheckLevelHistory(const PuzzleLevel& level) const {
    const std::vector<std::string> words = level.GetAnswerList();
    if (Level != level.level || LetterDataDict.size() != words.size()) return false;
    const auto isWord = [&](const std::string& word) { return LetterDataDict.Contains(word); };
    // With the counts equal, finding each of the level's distinct words leaves no room for a
    // foreign one in the layout.
    if (!std::ranges::all_of(words, isWord)) return false;

    std::size_t letterCount = 0;
    for (const std::string& word : words) letterCount += word.size();
    // Words of 4, 5 and 6 letters need 15 cells: a 3 by 5 board passes and a 3 by 4 board fails.
    // The tests for values below 1 come first, so a negative row never reaches the unsigned cast.
    if (Row < 1 || Col < 1 || Row > kBoardSide || Col > kBoardSide ||
        static_cast<std::size_t>(Row) * Col < letterCount) {
        return false;
    }

    // Cells used so far by any word. A second letter on the same cell makes `emplace` report
    // false, so words cannot overlap.
    std::set<std::pair<int, int>> taken;
    for (const auto& [word, letters] : LetterDataDict) {
        if (letters.size() != word.size()) return false;
        // The letters of a found word must all be `WordShow`. In a word not yet found, each is
        // either `Normal` or `LetterShow`, which a hint leaves behind.
        const LetterState foundState = IsFound(word) ? LetterState::WordShow : LetterState::Normal;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const LetterData& letter = letters[i];
            const bool fitsState = letter.State == foundState ||
                                   (foundState == LetterState::Normal && letter.State == LetterState::LetterShow);
            if (letter.Letter != word[i] || letter.Answer != word || !fitsState) return false;
            // A filled cell is drawn from this text, so it must be a readable colour; for a plain
            // letter it does not matter.
            if (letter.State != LetterState::Normal && !IsColor(letter.ColorStr)) return false;
            if (letter.Row < 0 || letter.Row >= Row || letter.Col < 0 || letter.Col >= Col) return false;
            if (!taken.emplace(letter.Row, letter.Col).second) return false;
            // Each letter touches the one before it, so the word can be traced in one stroke
            // without diagonal steps.
            if (i > 0 && !IsAdjacent(letters[i - 1], letter)) return false;
        }
    }

    // A word listed twice would raise the size of `AnswerList`, which `TouchColor` uses as its
    // index into the colours.
    std::set<std::string> found;
    for (const std::string& word : AnswerList) {
        if (!isWord(word) || !found.insert(word).second) return false;
    }
    // An empty hint means that none is pending; otherwise it must name a word of the layout that
    // is still to be found, as `SaveAnswer` clears the hint for a word once found.
    const auto isHint = [&](const std::string& hint) { return hint.empty() || (isWord(hint) && !IsFound(hint)); };
    return ColorList.size() == words.size() && std::ranges::all_of(ColorList, IsColor) && isHint(CurHintLetterAnswer) &&
           isHint(CurHintWordAnswer);
}

}  // namespace lumi::LineGame
