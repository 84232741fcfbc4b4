/*
 * Runs the bubble that spells the traced word. `StartShowText` clears what is left of the last
 * trace and shows the bubble in a colour, `SetText` updates it as the trace grows, and `FadeOut`
 * plays the verdict and empties it again. The verdict animates the backing while `ShowOrCloseAni`
 * scales its parent, so the two tweens can run side by side.
 */
#include "events/common/TracedWord.h"

#include "engine/motion/Tweens.h"
#include "frame/util/ExtensionMethod.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

constexpr float kHeight = 88;
constexpr float kSideMargin = 34;

}  // namespace

void TracedWord::OnLoad() {
    // Stopped before the reset, or the running tween would go on changing the scale or position
    // just restored.
    AniTweener.Kill();
    ResetUI();
}

// A pop or shake that was cut short leaves the backing scaled or shifted, so both are put back
// along with the text.
void TracedWord::ResetUI() {
    TextLabel->SetText({});
    Node& tip = SwipeLetterTip->GetNode();
    tip.SetActive(false);
    tip.SetLocalScale(1);
    tip.SetAnchoredPosition({0, 0});
}

void TracedWord::StartShowText(Color color, std::string text) {
    OnLoad();
    SetText(std::move(text));
    SwipeLetterTip->SetColor(color);
    TextLabel->SetStyle(skin::LettersOn(TextLabel->Style(), color));
    SwipeLetterTip->SetActive(true);
}

void TracedWord::SetText(std::string text) {
    TextLabel->SetText(std::move(text));
    // Measured after the text is set: a label 200 wide gives a backing of 200 + 2 * 34 = 268.
    SwipeLetterTip->GetNode().SetSizeDelta({TextLabel->PreferredSize().x + 2 * kSideMargin, kHeight});
}

void TracedWord::FadeOut(bool isRight, Action onDone) {
    AniTweener.Kill();
    AniTweener = Sequence(this);
    if (isRight) {
        AniTweener.Append(ScaleTo(SwipeLetterTip, 1.2f, 0.15f)).Append(ScaleTo(SwipeLetterTip, 1, 0.08f));
    } else {
        AniTweener.Append(DoShakeLocalPosX(SwipeLetterTip, 0.64f, 40, 0.6f));
    }
    AniTweener.AppendCallback({this, &TracedWord::ResetUI}).OnComplete(std::move(onDone));
}

void TracedWord::ShowOrCloseAni(bool state) {
    m_ShowOrClose.Kill();
    // Jumps to the opposite end first, so the whole 0.3 second change plays even when the content
    // already has the wanted scale.
    LetterContent->SetLocalScale(state ? 0.0f : 1.0f);
    m_ShowOrClose = ScaleTo(LetterContent, state ? 1.0f : 0.0f, 0.3f);
}

void TracedWord::OnGameComplete() {
    SwipeLetterTip->SetActive(false);
}

void BuildTracedWord(TracedWord& preview) {
    preview.LetterContent = Group(preview, "LetterContent");
    preview.SwipeLetterTip = skin::Pill(preview.LetterContent, "SwipeLetterTip", skin::kTeal).Size(kHeight).Hidden();
    preview.TextLabel = skin::Label(preview.SwipeLetterTip, "TextLabel", skin::kTitle.Overflowing()).Stretch();
}

}  // namespace lumi
