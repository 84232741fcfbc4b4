/*
 * Shows one letter of a listed word as itself, as a blank or behind a coin. SetChar sets
 * everything up invisibly and PlayEnterAni fades it in. Later finds, hints and flights change the
 * state flags or the character, and StateStyle turns the flags into a look.
 */
#include "events/search/LetterChar.h"

#include "crossword/widgets/CoinFlight.h"
#include "frame/audio/AudioModule.h"
#include "skin/Pieces.h"

namespace lumi::SearchGame {
namespace {

/// A blank or a coin keeps room for a letter of about average width, so that a word stays in its place when it shows.
constexpr float kHiddenWidth = 70;
constexpr float kFontSize = 92;

}  // namespace

void LetterChar::SetChar(char c, char showChar, bool showCoin, bool isShow, bool isHint, Color hintGround) {
    m_Char = c;
    m_IsShow = isShow;
    m_IsHint = isHint;
    m_HintGround = hintGround;
    // Show compares with m_Char and styles by the flags, so those are set before it. It also makes
    // the text visible and enabled, so the alpha and the coin's hiding of the text must follow it.
    Show(showChar);
    m_Text->SetAlpha(0);
    m_Text->SetEnabled(!showCoin);
    m_CoinObj->SetAlpha(0);
    m_CoinObj->SetActive(showCoin);
}

void LetterChar::PlayEnterAni(float delay) {
    const Callback<void(float)> fade{this, [this](float shown) {
                                         m_CoinObj->SetAlpha(shown);
                                         // The fade scales the alpha of the current state: halfway
                                         // in, a found letter at 0.2 stands at 0.1. The state is
                                         // read at each step, so a find during the fade is
                                         // respected.
                                         m_Text->SetAlpha(StateStyle().color.a * shown);
                                     }};
    TweenValue(0, 1, 0.3f, fade).SetDelay(delay);
}

bool LetterChar::HasCoin() const {
    return m_CoinObj->GetNode().ActiveSelf();
}

void LetterChar::FindAnswer() {
    m_IsShow = true;
    // Show enables the text again, which a coin had switched off.
    ShowChar();
}

void LetterChar::HintAnswer(Color ground) {
    m_IsHint = true;
    m_HintGround = ground;
    m_Text->SetStyle(StateStyle());
}

void LetterChar::ShowChar() {
    Show(m_Char);
}

void LetterChar::FlyChar(char c) {
    m_Char = c;
    ShowChar();
}

void LetterChar::FlyCoin(float targetScale, Vector2 targetPos) {
    Sequence(this)
        .Append(ScaleTo(m_CoinObj, targetScale, 0.1f))
        .Append(FlyOnArc(m_CoinObj, Space::World, m_CoinObj->GetNode().Position(), targetPos, 0.3f))
        .OnComplete({this, [this] {
                         PlaySound("coin_collect");
                         // HasCoin reads this active flag, so it stays true until the flight has
                         // ended.
                         m_CoinObj->SetActive(false);
                     }});
}

TextStyle LetterChar::StateStyle() const {
    const TextStyle style = m_Text->Style().Edged(kClear);
    // Being found outranks a hint, so a hinted word fades to faint black once it is found.
    if (m_IsShow) return style.Colored(kBlack.WithAlpha(0.2f));
    return m_IsHint ? skin::LettersOn(style, m_HintGround) : style.Colored(kBlack);
}

void LetterChar::Show(char shown) {
    // Any character other than the real one counts as hidden, whatever placeholder is used.
    m_IsHidden = shown != m_Char;
    m_Text->SetText({shown});
    m_Text->SetStyle(StateStyle());
    m_Text->SetEnabled(true);
    // The preferred width depends on text and style, so the size is set last.
    GetNode().SetSizeDelta({m_IsHidden ? kHiddenWidth : m_Text->PreferredSize().x, kFontSize});
}

void BuildLetterChar(Node& root) {
    auto& letter = root.Add<LetterChar>();
    letter.m_Text = root.Add<Text>("", skin::kHeading.Sized(kFontSize).Overflowing());
    letter.m_CoinObj = skin::Icon(root, "Coin", "coin", kHiddenWidth + 4).Hidden();
}

}  // namespace lumi::SearchGame
