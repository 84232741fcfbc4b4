/*
 * Shows one tile of the wall, animates it and decides when it takes touches. BuildPuzzleLetter
 * makes the nodes, Init binds a record and leaves the picture at scale zero and closed to touch,
 * and PlayStartAni grows it and opens it. The root node carries the position, moved by m_Move,
 * while the picture inside carries scale and shake, run by m_Sequence, so a tile can travel and
 * pulse at once. The colours follow m_State, which falls back to m_DefaultState when a press ends.
 */
#include "events/swipe/PuzzleLetter.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/util/ExtensionMethod.h"
#include "skin/Pieces.h"

namespace lumi::SwipeGame {
namespace {

/// The tile is drawn at this width and scaled to the board's.
constexpr float kDrawnSide = 199;
constexpr float kDrawnHeight = 223;
constexpr float kMoveTime = 0.3f;
/// A tile nearer its target than this stays put.
constexpr float kRestDistance = 2;

/// The tile's face and lip in each state; its letter reads on the face.
struct StateLook {
    Color face;
    Color lip;
};

StateLook LookOf(LetterState state) {
    switch (state) {
        case LetterState::Hint:
            return {skin::kAmber, Color::Hex(0xc27c0e)};
        case LetterState::Press:
            return {skin::kTeal, Color::Hex(0x0d5577)};
        case LetterState::Normal:
            break;
    }
    return {skin::kCream, Color::Hex(0xcdb88f)};
}

}  // namespace

void PuzzleLetter::Init(const PuzzleLetterData& record, Vector2 restingPosition, float letterSize, bool canShowHint,
                        DragAction onDrag) {
    m_OnDrag = std::move(onDrag);
    Rebind(record);
    m_IntVector2 = record.intV2;
    SetSize(letterSize);
    m_DefaultState = canShowHint && m_IsHint ? LetterState::Hint : LetterState::Normal;
    // Calls Show directly: m_State already starts as Normal, so SetLetterState would see no change
    // and leave an unhinted tile in the white it was built with.
    Show(m_DefaultState);
    GetNode().SetAnchoredPosition(restingPosition);
    m_NowAnchorPos = restingPosition;
    m_ImageRect->SetLocalScale(0);
    SetTouchable(false);
}

void PuzzleLetter::Rebind(const PuzzleLetterData& record) {
    m_Answer = record.answer;
    m_Index = record.index;
    m_Letter = record.letter;
    m_IsHint = record.IsLetterHinted();
    m_Text->SetText(std::string(1, record.letter));
}

void PuzzleLetter::ChangePos(const PuzzleLetterData& record, Vector2 target, float letterSize, bool center,
                             bool canShowHint) {
    Rebind(record);
    m_IntVector2 = record.intV2;
    if (letterSize != m_LetterSize) SetSize(letterSize);
    // Measured from the place of Init or of the last finished move, since m_NowAnchorPos is not
    // updated while a tween runs.
    const bool rests = glm::distance(m_NowAnchorPos, target) <= kRestDistance;
    if (!rests || center) {
        // A tile that stays has no way to travel, so it is first put at another height in its
        // column and then returns. With a side of 140 it starts at y = 540 - 70 = 470.
        if (rests) GetNode().SetAnchoredPosition({m_NowAnchorPos.x, 540 - m_LetterSize / 2});
        // m_IntVector2 already names the new cell, so a touch during the move would report a cell
        // the picture has not reached. Completion opens the tile again.
        SetTouchable(false);
        m_Move.Kill();
        m_Move = MoveTo(*this, Space::Anchored, target, kMoveTime).OnComplete({this, [this, target] {
                                                                                   SetTouchable(true);
                                                                                   m_NowAnchorPos = target;
                                                                               }});
    }
    m_DefaultState = canShowHint && m_IsHint ? LetterState::Hint : LetterState::Normal;
    m_State = LetterState::Press;  // So that the default state is shown afresh.
    SetLetterState(m_DefaultState);
}

// The node takes the real size, so a side of 140 gives a height of 140 * 223 / 199, about 157. The
// drawing is scaled on Body and not on m_ImageRect, whose scale the animations overwrite with
// values around 0 to 1.
void PuzzleLetter::SetSize(float letterSize) {
    m_LetterSize = letterSize;
    GetNode().SetSizeDelta({letterSize, letterSize * kDrawnHeight / kDrawnSide});
    m_ImageRect->Find("Body")->SetLocalScale(letterSize / kDrawnSide);
}

void PuzzleLetter::SetLetterState(LetterState state) {
    if (state != m_State) Show(state);
}

void PuzzleLetter::Show(LetterState state) {
    m_State = state;
    const StateLook look = LookOf(state);
    m_Image->SetColor(look.face);
    m_Lip->SetColor(look.lip);
    m_Text->SetStyle(skin::LettersOn(m_Text->Style(), look.face));
}

// A released tile goes back to m_DefaultState, so a hinted one turns amber again and not cream.
void PuzzleLetter::OnCheckLetter(bool isCheck) {
    if (isCheck) PlaySelectAni();
    SetLetterState(isCheck ? LetterState::Press : m_DefaultState);
    if (!isCheck) PlaySelectAni();
}

void PuzzleLetter::OnPressOver(PressResult result, bool isHorizontal) {
    // Ends a select pulse that may still run, so that a shake starts from a centred picture at
    // full scale.
    const Sequence sequence = StopDoTween();
    if (result == PressResult::Answer) {
        SetTouchable(false);
        SetLetterState(LetterState::Normal);
        // The tile is gone after a found answer, so nothing below may run for it.
        GetNode().Destroy();
        return;
    }
    SetLetterState(m_DefaultState);
    if (result == PressResult::Extra) return;
    // The empty sequence from StopDoTween is dropped before the shake takes its place in
    // m_Sequence. The shake runs along the direction of the swipe.
    sequence.Kill();
    m_Sequence =
        isHorizontal ? DoShakeLocalPosX(m_ImageRect, 0.6f, 10, 0.6f) : DoShakeLocalPosY(m_ImageRect, 0.6f, 10, 0.6f);
}

// Changes the tile only. The next ChangePos reads the hint from the record again, so the record
// must carry it by then or the tile loses its amber.
void PuzzleLetter::HintLetter() {
    m_IsHint = true;
    m_DefaultState = LetterState::Hint;
    SetLetterState(LetterState::Hint);
}

Vector2 PuzzleLetter::GetTextPosition() const {
    return m_Text->GetNode().Position();
}

// Killing a sequence can leave the picture shifted or half scaled, so both are reset here. Callers
// append to the returned handle, and m_Sequence keeps it so that the next animation can stop it.
Sequence PuzzleLetter::StopDoTween() {
    m_Sequence.Kill();
    m_ImageRect->SetAnchoredPosition({0, 0});
    m_ImageRect->SetLocalScale(1);
    m_Sequence = Sequence(this);
    return m_Sequence;
}

// Tiles enter one after another: with index 3 and step 0.05 a tile waits 0.15 seconds, grows for
// 0.4 and takes touches after 0.55.
void PuzzleLetter::PlayStartAni(int index, float step) {
    StopDoTween()
        .AppendInterval(static_cast<float>(index) * step)
        .AppendCallback({this, [this] { m_ImageRect->SetLocalScale(0); }})
        .Append(ScaleTo(m_ImageRect, 1, 0.4f).SetEase(Ease::OutBack))
        .AppendCallback({this, [this] {
                             SetTouchable(true);
                             // The event is emptied before it runs, so it cannot run twice, and it
                             // may set a new one.
                             if (m_LastLetterEvent) std::exchange(m_LastLetterEvent, {})();
                         }});
    // StopDoTween has just set the scale to 1, which would show the tile during its wait.
    m_ImageRect->SetLocalScale(0);
}

// Stopping the old sequence also drops an entry still under way, whose last callback would open
// the tile to touch again.
void PuzzleLetter::PlayExitAni(int index, float step) {
    SetTouchable(false);
    StopDoTween()
        .AppendInterval(static_cast<float>(index) * step)
        .Append(ScaleTo(m_ImageRect, 0, 0.4f).SetEase(Ease::InBack));
}

void PuzzleLetter::PlaySelectAni() {
    StopDoTween()
        .Append(ScaleTo(m_ImageRect, 1.1f, 0.2f).SetEase(Ease::OutQuint))
        .Append(ScaleTo(m_ImageRect, 1, 0.2f).SetEase(Ease::Linear));
}

void PuzzleLetter::SetTouchable(bool touchable) {
    m_Image->SetRaycastTarget(touchable);
}

void BuildPuzzleLetter(Node& root) {
    auto& tile = root.Add<PuzzleLetter>();
    Placed(root).At(kBottomLeft, 0, 0).Pivot(kBottomLeft);
    tile.m_ImageRect = Group(root, "ImageRect").Stretch();
    const auto body = Group(tile.m_ImageRect, "Body").Size(kDrawnSide, kDrawnHeight);
    // Lip and face are equally large but shifted by 26 against each other, so a strip of the lip
    // stays visible beside the face, which is added later and lies on top. Show replaces the white
    // of both.
    tile.m_Lip = skin::Card(body, "Lip", kWhite, 34).Stretch(4, 30, 4, 0);
    tile.m_Image = skin::Card(body, "Image", kWhite, 34).Stretch(4, 4, 4, 26);
    tile.m_Text = skin::Label(tile.m_Image, "Text", skin::kHeading.Sized(118).Overflowing()).Stretch(0, 0, 0, 8);
}

}  // namespace lumi::SwipeGame
