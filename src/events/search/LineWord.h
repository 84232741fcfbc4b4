#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "events/common/WordReach.h"
#include "events/search/LevelHistory.h"

namespace lumi {
class Button;
class Image;
class MoneyButton;
}  // namespace lumi

namespace lumi::SearchGame {

class LetterChar;

/// One word of the answer list: open, hinted on a pill of its colour, or found and faded.
class LineWord : public Component {
public:
    using ClickAction = Callback<void(const std::string&)>;

    /// The height of a word before it is scaled.
    static constexpr float AnswerHeight = 150;

    /// Builds the letters and sizes the word to them. A click on it counts once it is found.
    void Init(const AnswerHistory& answerHistory, int mode, ClickAction clickAction, float scale);
    /// Fades the letters in one after another, the first after `delay`.
    void PlayEnterAni(float delay, float interval);
    void HintAnswer(Color color);
    /// Credits the coins on its letters, which fly to the counter.
    void ShowFindAnswer(const MoneyButton& moneyButton);
    /// Each hidden letter that the found word holds jumps over from there.
    void FindNewLetter(const LineWord& found);

    Ref<Button> m_Btn;
    /// Takes the touches around a small word, so that it can be pressed as a larger button can.
    Ref<WordReach> m_Reach;
    Ref<Node> m_Scaler;
    Ref<Image> m_Background;
    Ref<Node> m_TextParent;
    Ref<Node> m_FlyLetterParent;
    Template m_LetterPrefab;

private:
    void FlyLetterIn(LetterChar& blank, Vector2 from);
    Routine FlyCoins(std::vector<Ref<LetterChar>> coins, Vector2 target);

    bool m_IsShow = false;
    std::vector<Ref<LetterChar>> m_LetterList;
    /// Hidden, and with no letter on its way to them.
    std::vector<Ref<LetterChar>> m_BlankList;
};

void BuildLineWord(Node& root);

}  // namespace lumi::SearchGame
