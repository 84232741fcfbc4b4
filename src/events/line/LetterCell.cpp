/*
 * Runs one tile of the line board: its letter, its colour and its short animations. `Init` copies
 * the stored letter data into the cell, and the answer calls then change the state and play a
 * sequence that ends in the matching look. The cell holds one sequence at a time, and each new one
 * ends the last through `ClearAni`. The state says whether the tile is filled, and the last fill
 * colour is kept so that the look can be restored after a trace.
 */
#include "events/line/LetterCell.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skin/Pieces.h"

namespace lumi::LineGame {
namespace {

constexpr float kCorner = 34;
constexpr float kLipHeight = 14;
// The pointer target is 180 * 0.8 = 144 units wide, which leaves 18 free on each side of the tile.
constexpr float kColliderShare = 0.8f;

}  // namespace

void LetterCell::Awake() {
    CellBtn->onClick.Add({this, &LetterCell::ClickEvent});
}

void LetterCell::OnDestroy() {
    ClearAni();
    // `ClearAni` ends only the cell's own sequence; this also stops tweens started on the node
    // from elsewhere.
    KillTweens(GetNode());
}

void LetterCell::Init(const LetterData& data, float size) {
    Row = data.Row;
    Col = data.Col;
    Letter = data.Letter;
    Answer = data.Answer;
    state = data.State;
    LetterText->SetText(std::string(1, Letter));
    // Here `size` is a scale factor on the 180 unit template, not a length: 0.5 gives a tile of
    // 90.
    GetNode().SetLocalScale(size);
    if (state == LetterState::Normal) {
        RefreshColor(false);
    } else {
        // A letter stored as revealed or found comes back in its saved colour, with no animation.
        RefreshColor(true, ParseColor(data.ColorStr));
    }
}

void LetterCell::RefreshColor(bool filled, Color color) {
    if (filled) return Fill(color);
    Background->SetColor(DefaultBackgroundColor);
    Lip->SetColor(DefaultBackgroundColor.Shaded(skin::kLipShade + 0.1f));
    LetterText->SetStyle(LetterText->Style().Colored(DefaultTextColor).Edged(kClear));
}

void LetterCell::Fill(Color color) {
    // Remembered for `ShowResting`, which has no other source for the colour of a filled tile.
    m_Shown = color;
    Background->SetColor(color);
    Lip->SetColor(color.Shaded(skin::kLipShade));
    LetterText->SetStyle(skin::LettersOn(LetterText->Style(), color));
}

void LetterCell::AnswerLetter(float delay, Color color, Action callback) {
    PlayPop(delay, LetterState::LetterShow, color, std::move(callback));
}

void LetterCell::AnswerRight(float delay, Color color, Action callback) {
    PlayPop(delay, LetterState::WordShow, color, std::move(callback));
}

// The state changes at once, but the colour only after the delay and the 0.3 second pop: with a
// delay of 0.1 the tile fills at 0.4 seconds. Code that reads `State` in between already sees the
// new value.
void LetterCell::PlayPop(float delay, LetterState newState, Color color, Action callback) {
    ClearAni();
    state = newState;
    sequenceAni = Sequence(this)
                      .AppendInterval(delay)
                      .Append(ScaleTo(LetterText, 1.2f, 0.15f))
                      .Append(ScaleTo(LetterText, 1, 0.15f))
                      .AppendCallback({this,
                                       [this, color] {
                                           RefreshColor(true, color);
                                           LetterText->GetNode().SetLocalScale(1);
                                       }})
                      .AppendCallback(std::move(callback));
}

// Leaves the state alone, since a wrong trace reveals nothing. The tile turns for 0.24 seconds,
// then drops the colour of the trace and goes back to its resting look.
void LetterCell::AnswerError(float delay, Action callback) {
    ClearAni();
    sequenceAni = Sequence(this)
                      .AppendInterval(delay)
                      .Append(TurnTo(GetNode(), -15, 0.08f))
                      .Append(TurnTo(GetNode(), 10, 0.08f))
                      .Append(TurnTo(GetNode(), 0, 0.08f))
                      .AppendCallback({this,
                                       [this] {
                                           ShowResting();
                                           GetNode().SetRotation(0);
                                       }})
                      .AppendCallback(std::move(callback));
}

void LetterCell::ShowResting() {
    if (state == LetterState::Normal) {
        RefreshColor(false);
    } else {
        Fill(m_Shown);
    }
}

void LetterCell::ClearAni() {
    sequenceAni.Kill(true);
    // The handle is emptied so that a later call does not act on the finished sequence.
    sequenceAni = {};
}

void LetterCell::ClickEvent() {
    // A letter revealed by a hint does not react, because its word has not been found yet.
    if (state != LetterState::WordShow) return;
    OpenWord(Answer);
}

void BuildLetterCell(Node& root) {
    auto& cell = root.Add<LetterCell>();
    const auto tile = Placed(root).Size(LetterCell::kSide).At(kCenter, 0, 0);
    cell.Lip = skin::Card(tile, "Lip", kWhite, kCorner).Stretch();
    // Stops 14 units short of the lip, whose uncovered strip forms the darker edge.
    cell.Background = skin::Card(tile, "Background", kWhite, kCorner).Stretch(0, 0, 0, kLipHeight);
    cell.LetterText = skin::Label(cell.Background, "LetterText", skin::kHeading.Sized(104).Overflowing()).Stretch();
    cell.CellBtn = Placed(root).With<TouchArea>().With<Button>();
    // A separate child on its own layer, so the trace tests the smaller square while taps use the
    // whole tile.
    Group(root, "Collider")
        .Size(LetterCell::kSide * kColliderShare)
        .GetNode()
        .SetLayer(std::string(LetterCell::kLayer));
}

}  // namespace lumi::LineGame
