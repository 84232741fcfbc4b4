/*
 * Keeps the progress of one level: which answers are found or hinted, which filler letters are
 * gone and which line colours are left. A history is built from a level, or restored and then
 * compared with the level by CheckLevelHistory. Finds, hints and the winnower change the records
 * in place and return what the caller needs to show. Each answer takes its colour from m_ColorList
 * on its first hint or find.
 */
#include "events/search/LevelHistory.h"

#include <algorithm>
#include <array>

#include "engine/platform/Random.h"

namespace lumi::SearchGame {
namespace {

constexpr std::array<std::string_view, 8> kLineColors{"#19ABE8", "#B553EE", "#26D8E3", "#EEA025",
                                                      "#EF2E69", "#8BDE32", "#F57846", "#7C4FF0"};
// The most filler letters that one use of the winnower takes.
constexpr int kWinnowedCells = 7;

bool CanBeHinted(const AnswerHistory& answer) {
    return !answer.m_IsShow && !answer.m_IsHint;
}

void RevealLetters(AnswerHistory& answer, std::string_view letters) {
    // The shown text must be as long as the answer, since both share the index. Finding TEA turns
    // the blanks of STEAM into _TEA_.
    for (std::size_t i = 0; i < answer.m_Answer.size(); ++i) {
        if (letters.find(answer.m_Answer[i]) != std::string_view::npos) answer.m_ShowAnswer[i] = answer.m_Answer[i];
    }
}

}  // namespace

Color LineColor(std::string_view text) {
    const auto color = Color::Parse(text);
    // The first line colour must itself parse, because the fallback is dereferenced unchecked.
    return color ? *color : *Color::Parse(kLineColors.front());
}

LevelHistory::LevelHistory(const PuzzleLevel& gameLevel) : m_Level(gameLevel.level) {
    // The palette is copied and shuffled, so the colours come in a new order for each history.
    auto colors = kLineColors;
    Rng().Shuffle(colors);
    for (const auto& [word, answer] : gameLevel.AllAnswerDataDic) {
        std::string shown = answer.m_ShowAnswer;
        // The level marks a hidden letter with a star, while the history and its saved text use an
        // underscore.
        std::ranges::replace(shown, '*', '_');
        m_AllAnswerDic.Add(word, {.m_Answer = word, .m_ShowAnswer = shown});
        // The list's size is the index of the current answer, so a ninth answer repeats the first
        // of the eight colours.
        m_ColorList.emplace_back(colors[m_ColorList.size() % colors.size()]);
    }
    for (const LetterData& filler : gameLevel.RemainLetterDataList) m_RemainLetterDic.Add(filler.Pos, {filler.Pos});
}

bool LevelHistory::CheckLevelHistory(const PuzzleLevel& gameLevel) const {
    // A letter may be hidden only where the level hides it, or a coin word would pay for more letters than it has.
    const auto fitsAnswer = [this](const auto& entry) {
        const AnswerHistory* saved = m_AllAnswerDic.Find(entry.first);
        // Where the level has *A*E, a saved CA_E fits, but C_KE does not because its A was never
        // hidden.
        const auto mayShow = [](char shown, char level) { return shown != '_' || level == '*'; };
        return saved && std::ranges::equal(saved->m_ShowAnswer, entry.second.m_ShowAnswer, mayShow);
    };
    const auto hasFiller = [this](const LetterData& filler) { return m_RemainLetterDic.Contains(filler.Pos); };
    const auto isListedOnce = [this](const std::string& word) {
        const AnswerHistory* answer = m_AllAnswerDic.Find(word);
        // A found word must be listed exactly once, and if it is an answer, it must also be marked
        // as shown.
        return std::ranges::count(m_FindWordList, word) == 1 && (!answer || answer->m_IsShow);
    };
    // Equal sizes together with the lookups below show that both sides hold the same answers and
    // fillers. A completed history is refused too.
    return m_Level == gameLevel.level && !IsComplete() && m_AllAnswerDic.size() == gameLevel.AllAnswerDataDic.size() &&
           m_RemainLetterDic.size() == gameLevel.RemainLetterDataList.size() &&
           std::ranges::all_of(gameLevel.AllAnswerDataDic, fitsAnswer) &&
           std::ranges::all_of(gameLevel.RemainLetterDataList, hasFiller) &&
           std::ranges::all_of(m_FindWordList, isListedOnce);
}

int LevelHistory::GetFindAnswerCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_AllAnswerDic, [](const auto& entry) { return entry.second.m_IsShow; }));
}

std::string LevelHistory::GetNextColor(bool isRemove) {
    std::string color;
    // With no colours left, the colour of an answer that is hinted but not yet found is reused.
    // The loop does not stop early, so the last such answer counts, and the result is empty if
    // there is none.
    if (m_ColorList.empty()) {
        for (const auto& [word, answer] : m_AllAnswerDic) {
            if (!answer.m_IsShow && !answer.m_Color.empty()) color = answer.m_Color;
        }
        return color;
    }
    color = m_ColorList.front();
    // Without isRemove this is only a look ahead, and the same colour comes again next time.
    if (isRemove) m_ColorList.erase(m_ColorList.begin());
    return color;
}

void LevelHistory::ChangeNextColor() {
    // The front colour goes to the back, so A, B, C becomes B, C, A and none is lost.
    if (!m_ColorList.empty()) std::rotate(m_ColorList.begin(), m_ColorList.begin() + 1, m_ColorList.end());
}

const AnswerHistory* LevelHistory::CheckIsHintAgain(std::span<const std::string> otherList) const {
    for (const std::string& word : otherList) {
        const AnswerHistory* answer = m_AllAnswerDic.Find(word);
        // The first word in the caller's order that is hinted but still unfound is returned.
        if (answer && answer->m_IsHint && !answer->m_IsShow) return answer;
    }
    return nullptr;
}

bool LevelHistory::CheckIsExistHintShow(std::span<const std::string> otherList) const {
    return std::ranges::any_of(otherList, [this](const std::string& word) {
        const AnswerHistory* answer = m_AllAnswerDic.Find(word);
        return answer && answer->m_IsHint && answer->m_IsShow;
    });
}

bool LevelHistory::CheckCanUseHintLetter() const {
    return std::ranges::any_of(m_AllAnswerDic, [](const auto& entry) { return CanBeHinted(entry.second); });
}

const AnswerHistory* LevelHistory::UsePropHintLetter() {
    std::vector<std::string> candidates;
    for (const auto& [word, answer] : m_AllAnswerDic) {
        if (CanBeHinted(answer)) candidates.push_back(word);
    }
    // Null tells the caller that no answer was left to hint.
    return candidates.empty() ? nullptr : ExtraHintAnswer(Rng().Pick(candidates));
}

const AnswerHistory* LevelHistory::ExtraHintAnswer(const std::string& answer) {
    AnswerHistory* hinted = m_AllAnswerDic.Find(answer);
    if (!hinted) return nullptr;
    hinted->m_IsHint = true;
    // The colour is taken now, and FindAnswer keeps it, so a hinted word is later found in the
    // same colour.
    hinted->m_Color = GetNextColor(true);
    return hinted;
}

bool LevelHistory::CheckCanUseWinnower() const {
    return std::ranges::any_of(m_RemainLetterDic, [](const auto& entry) { return !entry.second.m_IsRemove; });
}

std::vector<IntVector2> LevelHistory::UsePropWinnower() {
    std::vector<IntVector2> picked;
    for (const auto& [pos, filler] : m_RemainLetterDic) {
        if (!filler.m_IsRemove) picked.push_back(pos);
    }
    // Shuffling before the cut makes the choice random. Of 12 letters left 7 go, and of 5 all go.
    Rng().Shuffle(picked);
    if (std::ssize(picked) > kWinnowedCells) picked.resize(kWinnowedCells);
    // The mark keeps a later use from picking the same cells, and it is saved with the history.
    for (const IntVector2 pos : picked) m_RemainLetterDic.At(pos).m_IsRemove = true;
    return picked;
}

bool LevelHistory::CheckAnswerCanShow(const std::string& answer) const {
    const AnswerHistory* record = m_AllAnswerDic.Find(answer);
    return record && !record->m_IsShow;
}

const AnswerHistory* LevelHistory::FindAnswer(const std::string& answer, int gameState) {
    AnswerHistory* found = m_AllAnswerDic.Find(answer);
    if (!found) return nullptr;
    // Only an answer that was not hinted takes a new colour here.
    if (found->m_Color.empty()) found->m_Color = GetNextColor(true);
    found->m_IsShow = true;
    found->m_ShowAnswer = answer;
    // The word is added without a search for an earlier entry, and CheckLevelHistory refuses a
    // word listed twice. Call this only for an answer that CheckAnswerCanShow accepts.
    m_FindWordList.push_back(answer);
    if (gameState == PuzzleLevel::kHiddenWords) {
        // The found word is in this walk too, but all its letters already show.
        for (auto& [word, other] : m_AllAnswerDic) RevealLetters(other, answer);
    }
    return found;
}

void LevelHistory::FindExtraWord(const std::string& word) {
    // A repeated extra word changes nothing, so it is listed once in both lists.
    if (std::ranges::count(m_ExtraList, word) > 0) return;
    m_FindWordList.push_back(word);
    m_ExtraList.push_back(word);
}

}  // namespace lumi::SearchGame
