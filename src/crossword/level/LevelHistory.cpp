/*
 * Keeps a level's progress, converts it to and from JSON, and decides whether a stored record
 * still matches a level. Parsing checks the shape of the record, while FitsLevel checks its
 * content against the board, so a restored record needs both. During play, AddRevealed collects
 * letter positions and reports when an answer is full; CompleteAnswer then stores its colour and
 * lists it as complete.
 */
#include "crossword/level/LevelHistory.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "frame/util/JsonUtil.h"

namespace lumi {
namespace {

/// Reads a list that must be present and must not be null.
template <class T>
std::optional<std::vector<T>> ReadList(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_array()) return std::nullopt;
    // Elements of the wrong type throw here, and Parse turns that into an empty result.
    return found->get<std::vector<T>>();
}

std::optional<LevelHistory> FromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    LevelHistory history;
    JsonUtil::ReadMember(json, "level", history.level);
    JsonUtil::ReadMember(json, "letterString", history.letterString);
    JsonUtil::ReadMember(json, "answerLayout", history.answerLayout);
    JsonUtil::ReadMember(json, "starCount", history.starCount);
    JsonUtil::ReadMember(json, "starLineWordAnswer", history.starLineWordAnswer);
    // ToJson writes null when there is no cell, so anything but a string leaves the field empty.
    if (const auto cell = json.find("specialCell"); cell != json.end() && cell->is_string()) {
        history.specialCell = cell->get<std::string>();
    }

    auto extras = ReadList<std::string>(json, "extraList");
    auto answers = ReadList<std::string>(json, "answerList");
    if (!extras || !answers) return std::nullopt;
    history.extraList = std::move(*extras);
    history.answerList = std::move(*answers);

    const auto dic = json.find("answerDic");
    if (dic == json.end() || !dic->is_object()) return std::nullopt;
    for (const auto& [key, value] : dic->items()) {
        // One malformed entry rejects the whole record rather than dropping that answer's
        // progress.
        if (!value.is_object()) return std::nullopt;
        auto indexes = ReadList<int>(value, "indexList");
        if (!indexes) return std::nullopt;
        // The answer's text comes from the key; the "answer" member that ToJson also writes is not
        // read back.
        AnswerHistory answer(key, std::move(*indexes));
        JsonUtil::ReadMember(value, "colorIndex", answer.colorIndex);
        history.answerDic.Add(key, std::move(answer));
    }
    return history;
}

}  // namespace

bool AnswerHistory::Has(int index) const {
    return std::ranges::find(indexList, index) != indexList.end();
}

LevelHistory::LevelHistory(std::string level, std::string letterString, std::string answerLayout,
                           [[maybe_unused]] int answerCount)
    : level(std::move(level)), letterString(std::move(letterString)), answerLayout(std::move(answerLayout)) {}

std::optional<LevelHistory> LevelHistory::Parse(std::string_view text) {
    // Empty text is not valid JSON; returning early avoids logging a warning for it.
    if (text.empty()) return std::nullopt;
    try {
        return FromJson(Json::parse(text));
    } catch (const std::exception& error) {
        LogWarning("The stored level progress does not read: {}", error.what());
        return std::nullopt;
    }
}

std::string LevelHistory::ToJson() const {
    Json dic = Json::object();
    for (const auto& [key, answer] : answerDic) {
        dic[key] = Json{{"answer", answer.answer}, {"indexList", answer.indexList}, {"colorIndex", answer.colorIndex}};
    }
    Json json;
    json["level"] = level;
    json["answerDic"] = std::move(dic);
    json["extraList"] = extraList;
    json["answerList"] = answerList;
    json["letterString"] = letterString;
    json["answerLayout"] = answerLayout;
    json["specialCell"] = specialCell ? Json(*specialCell) : Json(nullptr);
    json["starCount"] = starCount;
    json["starLineWordAnswer"] = starLineWordAnswer;
    return json.dump();
}

bool LevelHistory::IsUntouched() const {
    return answerDic.empty() && answerList.empty() && extraList.empty() && !specialCell && starCount == 0 &&
           starLineWordAnswer.empty();
}

bool LevelHistory::FitsLevel(const GameLevel& gameLevel) const {
    if (letterString.empty() || answerLayout.empty()) return false;
    if (level != gameLevel.level || letterString != gameLevel.letterString || answerLayout != gameLevel.answerLayout) {
        return false;
    }
    const auto layout = AnswerLayout::GetAnswerLayout(answerLayout);
    if (!layout) return false;
    // Maps each answer on the board to its length, which bounds the positions a record may hold.
    std::map<std::string, int, std::less<>> lengths;
    for (const AnswerInfo& info : layout->GetAnswerInfos()) lengths[info.answer] = static_cast<int>(info.answer.size());

    for (const auto& [key, answer] : answerDic) {
        const auto length = lengths.find(key);
        if (length == lengths.end()) return false;
        // Sorting a copy brings duplicates together and leaves the record's reveal order alone.
        // For a four-letter answer, {2, 0, 2} becomes {0, 2, 2} and is rejected, as is any index
        // outside 0 to 3.
        std::vector<int> seen = answer.indexList;
        std::ranges::sort(seen);
        if (std::ranges::adjacent_find(seen) != seen.end()) return false;
        if (std::ranges::any_of(seen, [&](int index) { return index < 0 || index >= length->second; })) return false;
    }
    // The loop above has proved the positions distinct and in range, so an equal count means every
    // letter is revealed. It also proved that each key of answerDic is in lengths, so at() cannot
    // throw once found is set.
    return std::ranges::all_of(answerList, [&](const std::string& answer) {
        const AnswerHistory* found = answerDic.Find(answer);
        return found && std::ssize(found->indexList) == lengths.at(answer);
    });
}

bool LevelHistory::IsComplete(const std::string& answer) const {
    return std::ranges::find(answerList, answer) != answerList.end();
}

// A single index is not checked against length, so the caller must keep it between 0 and length -
// 1. With length 5 and {1, 3} revealed, -1 appends 0, 2 and 4 and the result is true.
bool LevelHistory::AddRevealed(const std::string& answer, int length, int index) {
    if (!answerDic.Contains(answer)) answerDic.Add(answer, AnswerHistory(answer));
    AnswerHistory& history = answerDic.At(answer);
    if (index == -1) {
        for (int i = 0; i < length; ++i) {
            if (!history.Has(i)) history.indexList.push_back(i);
        }
    } else if (!history.Has(index)) {
        history.indexList.push_back(index);
    }
    // Stays true on further calls until CompleteAnswer lists the answer.
    return std::ssize(history.indexList) >= length && !IsComplete(answer);
}

// Call once per answer, after AddRevealed has created its entry; the list is not checked for
// duplicates.
void LevelHistory::CompleteAnswer(const std::string& answer, int colorIndex) {
    answerDic.At(answer).SaveShowColorIndex(colorIndex);
    answerList.push_back(answer);
}

}  // namespace lumi
