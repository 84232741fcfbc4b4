// The saved form of a level's progress: level|turned|answers|fillers|colours|reward answer|found words.

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"
#include "events/search/LevelHistory.h"

namespace lumi::SearchGame {
namespace {

// Writes a level's progress as one line of text and reads it back. The enumerators index the
// pieces between the bars, so their order must match the format string in
// LevelHistory::ToShortString, and kPieceCount is the least number of pieces accepted. Parse
// checks the pieces and records as it goes and gives nothing at all if one is malformed. It then
// rebuilds the list of extra words, which is not saved itself.
enum Piece { kLevel, kForward, kAnswers, kFillers, kColors, kRewardAnswer, kFoundWords, kPieceCount };

bool IsColor(std::string_view text) {
    return Color::Parse(text).has_value();
}

template <class Records>
std::string JoinRecords(const Records& records) {
    // Records are joined with a dash and their fields with a comma, so neither sign may occur
    // inside a field.
    std::vector<std::string> texts;
    for (const auto& [key, record] : records) texts.push_back(record.ToShortString());
    return Join(texts, "-");
}

std::optional<AnswerHistory> ParseAnswer(std::string_view text) {
    // Empty fields must be kept here, because an answer has no colour until it is hinted or found.
    const auto fields = Split(text, ',');
    if (fields.size() < 4) return std::nullopt;
    // A record of four fields has no shown letters, and the full word stands in for them.
    const AnswerHistory answer{fields[0], fields[1], fields[2] == "1", fields[3] == "1",
                               fields.size() > 4 ? fields[4] : fields[0]};
    // For CAT, C_T fits while the word is not found. It fails once the word is marked as found,
    // and CXT or a text of another length fails in either case.
    const auto fits = [&](char shown, char letter) { return shown == letter || (shown == '_' && !answer.m_IsShow); };
    if (!std::ranges::equal(answer.m_ShowAnswer, answer.m_Answer, fits)) return std::nullopt;
    if (!answer.m_Color.empty() && !IsColor(answer.m_Color)) return std::nullopt;
    return answer;
}

std::optional<LetterHistory> ParseFiller(std::string_view text) {
    const auto fields = SplitNonEmpty(text, ',');
    if (fields.size() < 3) return std::nullopt;
    const auto row = ParseInt(fields[0]);
    const auto column = ParseInt(fields[1]);
    if (!row || !column) return std::nullopt;
    return LetterHistory{{*row, *column}, fields[2] == "1"};
}

}  // namespace

std::string AnswerHistory::ToShortString() const {
    // The flags are written as 1 or 0, which is what ParseAnswer compares with.
    return fmt::format("{},{},{:d},{:d},{}", m_Answer, m_Color, m_IsShow, m_IsHint, m_ShowAnswer);
}

std::string LetterHistory::ToShortString() const {
    return fmt::format("{},{},{:d}", m_Pos.x, m_Pos.y, m_IsRemove);
}

std::string LevelHistory::ToShortString() const {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}", m_Level, m_Forward, JoinRecords(m_AllAnswerDic),
                       JoinRecords(m_RemainLetterDic), Join(m_ColorList, "-"), m_RewardAnswer,
                       Join(m_FindWordList, "-"));
}

std::optional<LevelHistory> LevelHistory::Parse(std::string_view text) {
    const auto pieces = Split(text, '|');
    if (pieces.size() < kPieceCount) return std::nullopt;
    const auto level = ParseInt(pieces[kLevel]);
    const auto forward = ParseInt(pieces[kForward]);
    // An unreadable direction equals neither 0 nor 1, so this test also covers the dereference
    // below.
    if (!level || (forward != 0 && forward != 1)) return std::nullopt;

    LevelHistory history;
    history.m_Level = *level;
    history.m_Forward = *forward;
    history.m_ColorList = SplitNonEmpty(pieces[kColors], '-');
    history.m_RewardAnswer = pieces[kRewardAnswer];
    // Found words are read before the answers, because the loop over the answers may add to them.
    history.m_FindWordList = SplitNonEmpty(pieces[kFoundWords], '-');
    if (!std::ranges::all_of(history.m_ColorList, IsColor)) return std::nullopt;

    for (const std::string& record : SplitNonEmpty(pieces[kAnswers], '-')) {
        const auto answer = ParseAnswer(record);
        if (!answer || !history.m_AllAnswerDic.Add(answer->m_Answer, *answer)) return std::nullopt;
        // An answer marked as shown but absent from the found words is added at the end, so the
        // two records agree.
        if (answer->m_IsShow && std::ranges::count(history.m_FindWordList, answer->m_Answer) == 0) {
            history.m_FindWordList.push_back(answer->m_Answer);
        }
    }
    for (const std::string& record : SplitNonEmpty(pieces[kFillers], '-')) {
        const auto filler = ParseFiller(record);
        if (!filler || !history.m_RemainLetterDic.Add(filler->m_Pos, *filler)) return std::nullopt;
    }
    for (const std::string& word : history.m_FindWordList) {
        // A found word that is no answer is an extra word. This can be told only after all answers
        // have been read.
        if (!history.m_AllAnswerDic.Contains(word)) history.m_ExtraList.push_back(word);
    }
    return history;
}

}  // namespace lumi::SearchGame
