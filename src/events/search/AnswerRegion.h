#pragma once

#include "events/search/LineWord.h"

namespace lumi {
class GridLayout;
}

namespace lumi::SearchGame {

/// The list of the level's answers, shortest first, in centred rows. The more letters there are, the smaller it sets
/// them. It ignores a word that it does not hold.
class AnswerRegion : public Component {
public:
    void OnLoad(const LevelHistory& levelHistory, int mode, const LineWord::ClickAction& clickAnswerAction,
                MoneyButton& moneyBtn);
    void PlayEnterAni();
    /// Shows the word found and, among hidden words, sends its letters to the others.
    void FindAnswer(const std::string& answer);
    void HintAnswer(const AnswerHistory& answerHistory);
    /// In the world.
    Vector2 GetLineWordPos(const std::string& answer) const;

    /// One cell for each row.
    Ref<GridLayout> m_GridLayout;
    Template m_LineWordPrefab;

private:
    int m_GameState = 0;
    Ref<MoneyButton> m_MoneyButton;
    OrderedMap<std::string, Ref<LineWord>> m_LineWordDic;
};

}  // namespace lumi::SearchGame
