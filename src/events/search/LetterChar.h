#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/TextStyle.h"

namespace lumi {
class Image;
class Text;
}  // namespace lumi

namespace lumi::SearchGame {

/// One letter of a listed word. It may be hidden behind a blank or a coin.
class LetterChar : public Component {
public:
    /// Stays invisible until `PlayEnterAni`. `hintGround` is the colour behind the word once its start is hinted.
    void SetChar(char c, char showChar, bool showCoin, bool isShow, bool isHint, Color hintGround);
    void PlayEnterAni(float delay);
    char Char() const { return m_Char; }
    bool IsHidden() const { return m_IsHidden; }
    bool HasCoin() const;

    /// A coin stays on the letter until it flies.
    void FindAnswer();
    void HintAnswer(Color ground);
    /// Puts the letter in the place of its blank.
    void ShowChar();
    /// For a copy that flies to a blank.
    void FlyChar(char c);
    /// Flies the coin to a world position.
    void FlyCoin(float targetScale, Vector2 targetPos);

    Ref<Text> m_Text;
    Ref<Image> m_CoinObj;

private:
    TextStyle StateStyle() const;
    void Show(char shown);

    char m_Char = ' ';
    bool m_IsHidden = false;
    bool m_IsShow = false;
    bool m_IsHint = false;
    Color m_HintGround = kWhite;
};

void BuildLetterChar(Node& root);

}  // namespace lumi::SearchGame
