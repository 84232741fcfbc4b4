/*
 * Shows the letters of the current swipe and plays the reaction to the judged word.
 * SetLetterString supplies the wheel's text in slot order, and SetIndexes picks characters from it
 * as the swipe grows. The flag isDrawing marks a swipe in progress: the first letter sets it and
 * locks the buttons, and FadeIn or FadeOut clears it and unlocks them. FlyLetter takes the same
 * swipe colour for letters that leave the preview.
 */
#include "crossword/wheel/TextTipPreview.h"

#include "crossword/WordRegionBase.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/game/GameManager.h"
#include "frame/util/ExtensionMethod.h"
#include "frame/util/TextCalPositionUtil.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

constexpr float kSideMargin = 40;
constexpr float kHeight = 100;

void Unlock() {
    if (const auto& manager = GameManager::Instance()) manager->ControllerBtnState(true);
}

Color SwipeColor() {
    const auto& region = WordRegionBase::Instance();
    return region ? region->CurIridelColor : kWhite;
}

}  // namespace

void TextTipPreview::Awake() {
    Instance() = this;
}

void TextTipPreview::OnDestroy() {
    AniTweener.Kill();
    if (Instance() == this) Instance() = nullptr;
}

void TextTipPreview::Load() {
    m_Bg->SetColor(kWhite);
    FadeIn();
    SetActive(false);
}

void TextTipPreview::Rest() {
    FadeIn();
    SetActive(false);
}

void TextTipPreview::FadeIn() {
    m_Content->GetNode().SetAnchoredPosition({0, 0});
    m_BgRect->SetLocalScale(1);
    ShowText({});
    // Cleared before the animation is closed, so a Hide set off by that finds no swipe in
    // progress.
    isDrawing = false;
    CloseFadeOutAni();
    Unlock();
}

void TextTipPreview::CloseFadeOutAni() {
    // The member is emptied before the kill, so any code the kill sets off finds no animation to
    // close a second time.
    const Sequence running = std::exchange(AniTweener, {});
    running.Kill(true);
}

void TextTipPreview::SetActive(bool active) {
    if (IsDoomed()) return;
    // Empty text keeps the content hidden, so the drawer can ask for it on every frame of a drag
    // before a letter is taken.
    m_Content->SetActive(active && !m_Text->GetText().empty());
}

void TextTipPreview::SetLetterString(const std::string& text) {
    m_text = ToUpper(text);
}

void TextTipPreview::SetIndexes(const std::vector<int>& indexes) {
    // Runs once per swipe: the first letter fixes the colour for the whole word, and it must do so
    // before SwipeColor is read below. That first slot has to lie within m_text, because at()
    // throws otherwise.
    if (!indexes.empty() && !isDrawing) {
        isDrawing = true;
        if (const auto& region = WordRegionBase::Instance()) {
            region->SetCurIridelColor(ToLower(std::string(1, m_text.at(indexes.front())))[0]);
        }
        if (const auto& manager = GameManager::Instance()) manager->ControllerBtnState(false);
    }
    // Slots become characters in swipe order: with "ATC", slots 2 and 0 give "CA".
    std::string shown;
    for (const int slot : indexes) {
        if (slot >= 0 && slot < std::ssize(m_text)) shown += m_text[slot];
    }
    ShowText(std::move(shown));
    m_Bg->SetColor(SwipeColor());
    m_Text->SetStyle(skin::LettersOn(m_Text->Style(), SwipeColor()));
    SetActive(true);
}

void TextTipPreview::ShowText(std::string text) {
    // The text goes in first because the width is measured from it. A text 180 wide gives 260 with
    // both margins, and one 15 wide is raised to the minimum of 100.
    m_Text->SetText(std::move(text));
    const float width = m_Text->GetText().empty() ? kHeight : m_Text->PreferredSize().x + 2 * kSideMargin;
    m_BgRect->SetSizeDelta({std::max(width, kHeight), kHeight});
}

const std::string& TextTipPreview::GetText() const {
    return m_Text->GetText();
}

std::vector<Vector2> TextTipPreview::GetLetterWorldPosition() {
    std::vector<Vector2> points;
    for (int k = 1; k <= std::ssize(m_text); ++k) points.push_back(TextCalPositionUtil::GetPosAtText(*m_Text, k));
    return points;
}

void TextTipPreview::FadeOut(bool isRight, bool isRepeat, bool isExtra, Action callback) {
    CloseFadeOutAni();
    isDrawing = false;
    Unlock();
    AniTweener = Sequence(this);
    // A new right or extra word pops for 0.23 seconds and only then runs the callback. For a wrong
    // or repeated word the callback runs at once, before the shake.
    if ((isRight || isExtra) && !isRepeat) {
        AniTweener.Append(ScaleTo(m_BgRect, 1.2f, 0.15f)).Append(ScaleTo(m_BgRect, 1, 0.08f));
        AniTweener.OnComplete({this, [this, callback = std::move(callback)] {
                                   // Emptied before the callback, which may itself reset the
                                   // preview and would otherwise close the sequence that is just
                                   // finishing.
                                   AniTweener = {};
                                   callback();
                                   Hide();
                               }});
        return;
    }
    callback();
    AniTweener.Append(DoShakeLocalPosX(m_Content, 0.64f, 40, 0.6f));
    AniTweener.OnComplete({this, [this] {
                               AniTweener = {};
                               Hide();
                           }});
}

void TextTipPreview::Hide() {
    // A new swipe may have begun while the pop or the shake played out.
    if (!isDrawing) SetActive(false);
}

void FlyLetter::SetText(char letter) {
    m_Text->SetText(ToUpper(std::string(1, letter)));
    // The colour is read once here, so a later swipe does not repaint a letter in flight.
    m_TextBackground->SetColor(SwipeColor());
    m_Text->SetStyle(skin::LettersOn(m_Text->Style(), SwipeColor()));
    if (Canvas* canvas = GetNode().GetCanvas()) canvas->SetSorting(SortLayer::UI, 17);
}

void FlyLetter::FlyLetterAni(std::vector<Vector2> path, float flyTime, float endScale, Action onComplete) {
    sequence.Kill();
    // The swell and the settling share the time left after 0.12 seconds. With a flyTime of 0.52
    // each takes 0.2, so the scale peaks at 0.32 and settles just as the move ends. The flyTime
    // must be longer than 0.12.
    const float grow = (flyTime - 0.12f) / 2;
    sequence = Sequence(this);
    sequence
        .Append(MoveOnCurve(*this, Space::World, path.at(1), path.at(2), path.at(0), flyTime).SetEase(Ease::InOutQuad))
        .Insert(0, FadeTo(m_canvasGroup, 0.8f, flyTime))
        .Insert(0.12f, ScaleTo(*this, 1.3f * endScale, grow))
        .Insert(0.12f + grow, ScaleTo(*this, endScale, grow))
        .OnComplete({this, [this, onComplete = std::move(onComplete)] {
                         sequence = {};
                         // Runs while the letter is still visible, so whatever it starts at the
                         // destination begins before the flying copy disappears.
                         onComplete();
                         m_Text->SetActive(false);
                         m_TextBackground->SetActive(false);
                         GetNode().DestroyAfter(0.3f);
                     }});
}

}  // namespace lumi
