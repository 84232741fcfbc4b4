/*
 * Picks colour indexes for a level's answers so that crossing answers differ while the seven
 * colours allow it. Answers and their crossings are registered first, and those links supply the
 * colours to avoid. A swipe's colour is picked before the word is known and stays pending until an
 * answer completes or it is dropped. Completed and restored answers feed a shared list of used
 * colours, which later picks try to avoid.
 */
#include "crossword/level/AnswerColorData.h"

#include <algorithm>

#include "engine/platform/Random.h"

namespace lumi {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void AnswerColorData::AddCrossAnswer(const std::string& answer) {
    if (std::ranges::find(m_CrossAnswerList, answer) == m_CrossAnswerList.end()) m_CrossAnswerList.push_back(answer);
}

int AnswerColorData::GetDifferentRandomIndex(const std::vector<int>& crossList, const std::vector<int>& usedList,
                                             Random& random) {
    // Crossing colours are ruled out first, used ones second. With crossings {0, 1} and used {0,
    // 2, 3}, candidates are 2 to 6 and preferred are 4, 5 and 6.
    std::vector<int> candidates;
    for (const int index : m_IndexList) {
        if (!Contains(crossList, index)) candidates.push_back(index);
    }
    std::vector<int> preferred;
    for (const int index : candidates) {
        if (!Contains(usedList, index)) preferred.push_back(index);
    }
    if (!preferred.empty()) return random.Pick(preferred);
    if (!candidates.empty()) return random.Pick(candidates);
    // Reached when the crossing colours cover all seven, so a repeat cannot be avoided.
    return random.Pick(m_IndexList);
}

void WordColors::Clear() {
    m_AnswerColorDataDic.Clear();
    m_UsedColorIndexList.clear();
    m_CurIridelColorIndex = -1;
}

void WordColors::AddAnswer(const std::string& answer) {
    m_AnswerColorDataDic.Add(answer, AnswerColorData(answer));
}

void WordColors::AddCrossing(const std::string& first, const std::string& second) {
    if (first == second) return;
    // The link is stored on both sides, so whichever answer completes second sees the other's
    // colour.
    m_AnswerColorDataDic[first].AddCrossAnswer(second);
    m_AnswerColorDataDic[second].AddCrossAnswer(first);
}

void WordColors::Restore(const std::string& answer, int colorIndex) {
    m_AnswerColorDataDic[answer].SetColorIndex(colorIndex);
    Use(colorIndex);
}

std::vector<int> WordColors::GetCrossColorList(const std::string& answer) const {
    std::vector<int> colors;
    const AnswerColorData* data = m_AnswerColorDataDic.Find(answer);
    if (!data) return colors;
    for (const std::string& cross : data->m_CrossAnswerList) {
        const int color = ColorOf(cross);
        // Crossing answers without a colour yet report -1 and rule nothing out.
        if (color != -1 && !Contains(colors, color)) colors.push_back(color);
    }
    return colors;
}

int WordColors::PickSwipeColor(char startChar, const std::vector<std::string>& foundWords, Random& random) {
    std::vector<int> cross;
    for (const auto& [answer, data] : m_AnswerColorDataDic) {
        // The swipe may spell any unfound answer with this first letter, so the crossing colours
        // of all of them are avoided together.
        if (!data.IsStartWith(startChar) || std::ranges::find(foundWords, answer) != foundWords.end()) continue;
        for (const int color : GetCrossColorList(answer)) {
            if (!Contains(cross, color)) cross.push_back(color);
        }
    }
    m_CurIridelColorIndex = AnswerColorData::GetDifferentRandomIndex(cross, m_UsedColorIndexList, random);
    return m_CurIridelColorIndex;
}

int WordColors::GetDoneAnswerColorIndex(const std::string& answer, Random& random) {
    int index = m_CurIridelColorIndex;
    if (index != -1) {
        // Clearing makes the pending colour serve one answer; the next one gets its own pick.
        m_CurIridelColorIndex = -1;
    } else {
        index = AnswerColorData::GetDifferentRandomIndex(GetCrossColorList(answer), m_UsedColorIndexList, random);
    }
    m_AnswerColorDataDic[answer].SetColorIndex(index);
    Use(index);
    return index;
}

int WordColors::ColorOf(const std::string& answer) const {
    const AnswerColorData* data = m_AnswerColorDataDic.Find(answer);
    return data ? data->m_ColorIndex : -1;
}

void WordColors::Use(int index) {
    if (index >= 0 && !Contains(m_UsedColorIndexList, index)) m_UsedColorIndexList.push_back(index);
}

}  // namespace lumi
