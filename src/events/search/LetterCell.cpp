/*
 * Draws one grid letter from three flags for selected, hinted and removed. The public methods
 * change the flags and call UpdateState, which derives the whole look from them, while pointer
 * events only report the cell's position. Init must supply the callback before any pointer event
 * arrives.
 */
#include "events/search/LetterCell.h"

#include "engine/motion/Tweens.h"
#include "skin/Pieces.h"

namespace lumi::SearchGame {
namespace {

/// The font size as a share of the cell's side.
constexpr float kLetterShare = 0.52f;

}  // namespace

void LetterCell::Init(Callback<void(IntVector2)> downAction, float cellSide) {
    m_DownAction = std::move(downAction);
    m_LetterText->SetFontSize(std::round(cellSide * kLetterShare));
}

void LetterCell::OnLoad(const LetterData& letterData, bool isRemove) {
    m_Pos = letterData.Pos;
    m_IsRemove = isRemove;
    m_LetterText->SetText({letterData.Letter});
    UpdateState();
}

void LetterCell::SetTextAngle(float angle) {
    m_LetterText->GetNode().SetRotation(angle);
}

void LetterCell::ShowCheckedUI(bool isChecked, Color line) {
    m_IsChecked = isChecked;
    m_LineColor = line;
    UpdateState();
    DoChangeAni();
}

void LetterCell::HintLetter(bool playAni, Color dot) {
    m_IsHint = true;
    m_DotColor = dot;
    UpdateState();
    if (playAni) DoChangeAni();
}

void LetterCell::ClearHint() {
    m_IsHint = false;
    UpdateState();
}

Text& LetterCell::FindAnswer() {
    // A letter blown away earlier returns to full strength, since it belongs to a word after all.
    // A hint stays until ClearHint.
    m_IsRemove = false;
    ShowCheckedUI(false);
    return *m_LetterText;
}

Text& LetterCell::RemoveLetter() {
    m_IsRemove = true;
    UpdateState();
    return *m_LetterText;
}

void LetterCell::UpdateState() {
    const TextStyle style = m_LetterText->Style();
    // Selection wins over a hint, and both win over removal, so a dimmed letter is readable while
    // it is selected.
    if (m_IsHint || m_IsChecked)
        return m_LetterText->SetStyle(skin::LettersOn(style, m_IsChecked ? m_LineColor : m_DotColor));
    // The style is read back from the label, so colour and edge are both set again to undo what
    // LettersOn left.
    m_LetterText->SetStyle(style.Colored(kBlack.WithAlpha(m_IsRemove ? 0.1f : 1)).Edged(kClear));
}

void LetterCell::DoChangeAni() {
    // Both sequences would scale the same text, so a running one is ended before the next begins.
    m_Sequence.Kill();
    m_Sequence = Sequence(this)
                     .Append(ScaleTo(m_LetterText, 1.2f, 0.2f).SetEase(Ease::OutQuint))
                     .Append(ScaleTo(m_LetterText, 1, 0.2f).SetEase(Ease::Linear));
}

void BuildLetterCell(Node& root) {
    root.Add<LetterCell>().m_LetterText = skin::Label(root, "LetterText", skin::kHeading.Overflowing()).Stretch();
    root.Add<TouchArea>();
}

}  // namespace lumi::SearchGame
