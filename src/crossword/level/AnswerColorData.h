#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace lumi {

class Random;

/// The word colour of one answer, and the answers that cross it.
struct AnswerColorData {
    static constexpr std::array<int, 7> m_IndexList{0, 1, 2, 3, 4, 5, 6};

    std::string m_Answer;
    /// 0 to 6; -1 until the answer is complete.
    int m_ColorIndex = -1;
    /// The crossing answers, each once, in the order the crossings were found.
    std::vector<std::string> m_CrossAnswerList;

    AnswerColorData() = default;
    explicit AnswerColorData(std::string answer) : m_Answer(std::move(answer)) {}

    void AddCrossAnswer(const std::string& answer);
    void SetColorIndex(int index) { m_ColorIndex = index; }
    /// Compares the exact character, so lower-case answers match a lower-cased letter.
    bool IsStartWith(char startChar) const { return !m_Answer.empty() && m_Answer.front() == startChar; }

    /// A colour that no crossing answer has, preferring one not used in the level; any colour when all seven cross.
    static int GetDifferentRandomIndex(const std::vector<int>& crossList, const std::vector<int>& usedList,
                                       Random& random);
};

/// The colours of one level's answers: the colour a swipe is drawn in, and the colour each answer keeps once complete,
/// so that crossing answers always differ.
class WordColors {
public:
    void Clear();
    /// In placement order.
    void AddAnswer(const std::string& answer);
    void AddCrossing(const std::string& first, const std::string& second);
    /// A complete answer of saved progress.
    void Restore(const std::string& answer, int colorIndex);

    /// The colours of the found answers that cross this one, each once, in crossing order.
    std::vector<int> GetCrossColorList(const std::string& answer) const;
    /// Picks the colour of a swipe that starts with that letter; it stays pending for the answer it may spell.
    int PickSwipeColor(char startChar, const std::vector<std::string>& foundWords, Random& random);
    /// The colour of an answer that has just become complete: the pending one when there is one, else a fresh pick.
    int GetDoneAnswerColorIndex(const std::string& answer, Random& random);
    void DropPending() { m_CurIridelColorIndex = -1; }
    int Pending() const { return m_CurIridelColorIndex; }
    int ColorOf(const std::string& answer) const;
    const std::vector<int>& Used() const { return m_UsedColorIndexList; }

private:
    void Use(int index);

    OrderedMap<std::string, AnswerColorData> m_AnswerColorDataDic;
    std::vector<int> m_UsedColorIndexList;
    int m_CurIridelColorIndex = -1;
};

}  // namespace lumi
