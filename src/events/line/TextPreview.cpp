/*
 * Switches the strip above the board between the traced letters, a hint's banner and the standing
 * instruction. `TracedWord` runs the bubble, while this class hides and shows the other two around
 * it. The hinted word is kept in `m_HintWord`, so a trace may cover the banner and `FadeOut` can
 * bring it back until `Reset` clears the word.
 */
#include "events/line/TextPreview.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skin/Pieces.h"

namespace lumi::LineGame {

void TextPreview::ResetUI() {
    TracedWord::ResetUI();
    WordTipPropText->SetText({});
    WordTipProp->SetActive(false);
    GameThemeText->SetActive(true);
}

void TextPreview::SetText(const std::string& text, Color color) {
    if (text.empty()) {
        SwipeLetterTip->SetActive(false);
        GameThemeText->SetActive(true);
        return;
    }
    StartShowText(color, text);
    GameThemeText->SetActive(false);
    WordTipProp->SetActive(false);
}

void TextPreview::FadeOut(bool isRight) {
    // The banner is passed on as a callback, since it has to wait for the bubble to go.
    TracedWord::FadeOut(isRight, {this, &TextPreview::ShowHintBanner});
}

void TextPreview::ShowPropHintWordAnser(std::string word) {
    m_HintWord = std::move(word);
    ShowHintBanner();
}

void TextPreview::ShowHintBanner() {
    const std::string& word = m_HintWord;
    WordTipProp->SetActive(!word.empty());
    // With no hint pending, the instruction line is left as it is.
    if (word.empty()) return;
    // A pop still running from an earlier call would go on writing the scale that is set back to
    // 0.2 here.
    KillTweens(WordTipProp);
    WordTipProp->SetLocalScale({0.2f, 1});
    ScaleXTo(WordTipProp, 1, 0.3f);
    WordTipPropText->SetText(word);
    GameThemeText->SetActive(false);
}

void TextPreview::OnGameComplete() {
    TracedWord::OnGameComplete();
    WordTipProp->SetActive(false);
}

void BuildTextPreview(TextPreview& preview) {
    BuildTracedWord(preview);
    const auto theme = skin::Label(preview.LetterContent, "GameThemeText", skin::LettersOnPicture(skin::kCaption),
                                   "Trace the hidden words")
                           .Size(860, 60);
    preview.GameThemeText = theme;
    theme.GetNode().SetAsFirstSibling();

    const auto banner = skin::Pill(preview.LetterContent, "WordTipProp", skin::kCream).Size(560, 88).Hidden();
    skin::Border(banner, "Rim", skin::kAmber, Sprite::kFullyRound, 5);
    skin::Icon(banner, "Icon", "hint", 64).At(kLeft, 56, 0);
    preview.WordTipProp = banner;
    preview.WordTipPropText = skin::Label(banner, "WordTipPropText", skin::kHeading.Sized(50)).Stretch(96, 4, 40, 4);
}

}  // namespace lumi::LineGame
