#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/levels/SearchLevel.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "frame/grid/IntVector2.h"

namespace lumi::SearchGame {

/// The colour that a stored colour text is drawn in. The empty text of a used-up queue gets a line colour too.
Color LineColor(std::string_view text);

/// How far the player has come with one answer.
struct AnswerHistory {
    std::string m_Answer;
    /// Empty until the word is hinted or found.
    std::string m_Color;
    /// Found.
    bool m_IsShow = false;
    bool m_IsHint = false;
    /// The word as the list shows it, with '_' for each hidden letter.
    std::string m_ShowAnswer;

    std::string ToShortString() const;
};

/// A cell that belongs to no answer.
struct LetterHistory {
    IntVector2 m_Pos;
    /// Blown away by the winnower.
    bool m_IsRemove = false;

    std::string ToShortString() const;
};

/// The progress of the level in play, and the rules that change it. The records that it hands out stay good until it is
/// replaced. Nothing here saves: the controller does, after each change.
class LevelHistory {
public:
    LevelHistory() = default;
    /// A level not yet begun, with one shuffled colour queued for each answer.
    explicit LevelHistory(const PuzzleLevel& gameLevel);

    /// Reads what `ToShortString` wrote; nothing when any part of it is malformed.
    static std::optional<LevelHistory> Parse(std::string_view text);
    std::string ToShortString() const;
    /// Whether this is unfinished progress on exactly that level: its answers and fillers, no letter hidden that the
    /// level shows, and each listed find once and marked found.
    bool CheckLevelHistory(const PuzzleLevel& gameLevel) const;

    int GetFindAnswerCount() const;
    bool IsComplete() const { return GetFindAnswerCount() == std::ssize(m_AllAnswerDic); }
    const LetterHistory* GetRemainLetter(IntVector2 pos) const { return m_RemainLetterDic.Find(pos); }

    /// The head of the colour queue. An empty queue lends the colour of the last open answer that has one.
    std::string GetNextColor(bool isRemove);
    /// Sends the head of the colour queue to its tail.
    void ChangeNextColor();
    void TurnForward() { m_Forward = 1 - m_Forward; }

    /// The first of the words that is hinted and still open, or null.
    const AnswerHistory* CheckIsHintAgain(std::span<const std::string> otherList) const;
    /// Whether one of the words was hinted and has been found.
    bool CheckIsExistHintShow(std::span<const std::string> otherList) const;
    bool CheckCanUseHintLetter() const;
    /// Hints one of the answers that are neither found nor hinted; null when there is none.
    const AnswerHistory* UsePropHintLetter();
    /// Hints that answer whatever its state; null for a word that is no answer.
    const AnswerHistory* ExtraHintAnswer(const std::string& answer);

    bool CheckCanUseWinnower() const;
    /// Removes up to seven fillers, and gives them in the order picked.
    std::vector<IntVector2> UsePropWinnower();

    /// Whether the word is an answer not yet found.
    bool CheckAnswerCanShow(const std::string& answer) const;
    /// Marks the answer found. Among hidden words, its letters come to light in all the others.
    const AnswerHistory* FindAnswer(const std::string& answer, int gameState);
    /// Lists a found word that is no answer, once.
    void FindExtraWord(const std::string& word);

    int m_Level = 0;
    /// 1 while the board stands on its head.
    int m_Forward = 0;
    OrderedMap<std::string, AnswerHistory> m_AllAnswerDic;
    OrderedMap<IntVector2, LetterHistory> m_RemainLetterDic;
    std::vector<std::string> m_ColorList;
    /// Only carried from one save to the next.
    std::string m_RewardAnswer;
    /// In the order found.
    std::vector<std::string> m_FindWordList;
    /// The found words that are no answers.
    std::vector<std::string> m_ExtraList;
};

}  // namespace lumi::SearchGame
