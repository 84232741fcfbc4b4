/*
 * Runs one answer's slot, which shows a row of letter cells while the word is open and the word on
 * a coloured bar once it is found. SetAnswer picks the view from the record, FindAnswer later
 * turns the first view into the second through PlayShowAni, and PlayCompleteAni shrinks the bar at
 * the end. Both bar animations live in m_Sequence and kill it before they start, so they don't
 * drive the bar at the same time. BuildPuzzleLineWord wires up the nodes that the other methods
 * use.
 */
#include "events/swipe/PuzzleLineWord.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "events/swipe/PuzzleCell.h"
#include "frame/effects/LineSpaceEffect.h"
#include "frame/util/ExtensionMethod.h"
#include "skin/Effects.h"
#include "skin/Pieces.h"

namespace lumi::SwipeGame {
namespace {

constexpr float kCellWidth = 73;
constexpr float kOutline = 8;
constexpr float kLetterTime = 0.1f;

constexpr std::array<Color, 7> kPuzzleColors{
    Color::Hex(0xea4161), Color::Hex(0x1479a8), Color::Hex(0x1f9d55), Color::Hex(0xd9731a),
    Color::Hex(0x7b4fd6), Color::Hex(0x2d6fe0), Color::Hex(0xc2407e),
};

}  // namespace

Color SlotColor(int colorIndex) {
    // An index outside the table falls back to the first colour: 6 gives the last entry, while -1
    // and 7 both give entry 0.
    return colorIndex >= 0 && colorIndex < std::ssize(kPuzzleColors) ? kPuzzleColors[colorIndex] : kPuzzleColors[0];
}

void PuzzleLineWord::Start() {
    m_AnswerBtn->onClick.Add({this, &PuzzleLineWord::OnClickAnswerBtn});
}

void PuzzleLineWord::SetAnswer(const PuzzleAnswerData& record, Vector2 size, float scale, bool canPress,
                               int colorIndex) {
    m_Answer = record.answer;
    m_IsFind = record.isFind;
    // The outer rect takes the scaled size, while the scaler keeps the full size and is shrunk as
    // a whole. A size of 300 by 80 at scale 0.5 gives a rect of 150 by 40, and everything inside
    // can still be placed in unscaled units.
    m_Rect->SetSizeDelta(size * scale);
    m_Scaler->SetSizeDelta(size);
    m_Scaler->SetLocalScale(scale);
    m_Reach->Fit(size);
    m_NumText->SetText(std::to_string(m_Answer.size()));
    m_AnswerText->SetText(m_Answer);
    m_Particle->SetActive(false);
    // A word that is already found returns before any cell is made. With m_PuzzleCells empty,
    // HintCell only logs and GetTextPosition falls back to the slot's own position.
    if (m_IsFind) {
        m_Grid->SetActive(false);
        m_OutLineNumGo->SetActive(false);
        TakeColor(colorIndex);
        m_FindContent->SetActive(true);
        return;
    }
    m_Grid->SetActive(true);
    m_FindContent->SetActive(false);
    for (int i = 0; i < std::ssize(m_Answer); ++i) {
        auto& cell = Instantiate<PuzzleCell>(m_PuzzleCell, m_Grid);
        cell.GetNode().SetAnchor(kLeft);
        // Cells are placed by their centres, measured from the grid's left edge after half the
        // outline: cell 0 sits at 4 + 36.5 = 40.5 and cell 1 at 113.5.
        cell.GetNode().SetAnchoredPosition({kOutline / 2 + kCellWidth * (static_cast<float>(i) + 0.5f), 0});
        const PuzzleLetterData* letter = record.LetterAt(i);
        cell.SetLetter(m_Answer[i], letter && letter->IsCellHinted() ? CellState::Hint : CellState::Normal);
        m_PuzzleCells.emplace_back(cell);
    }
    m_OutLineNumGo->SetActive(canPress);
}

void PuzzleLineWord::TakeColor(int colorIndex) {
    m_ColorIndex = colorIndex;
    m_AnswerBG->SetColor(SlotColor(m_ColorIndex));
    m_AnswerText->SetStyle(skin::LettersOn(m_AnswerText->Style(), SlotColor(m_ColorIndex)));
}

void PuzzleLineWord::FindAnswer(int colorIndex) {
    m_IsFind = true;
    m_Particle->SetActive(true);
    m_OutLineNumGo->SetActive(false);
    // The grid is still visible here; PlayShowAni hides it a moment later, so the cells can react
    // to the find first.
    for (const auto& cell : m_PuzzleCells) cell->FindCell();
    TakeColor(colorIndex);
    PlayShowAni();
}

void PuzzleLineWord::PlayShowAni() {
    const float n = static_cast<float>(m_Answer.size());
    Node& bar = m_AnswerBG->GetNode();
    // Left and right anchors both at 0 fold the bar onto the left edge; the tween below then moves
    // the right anchor to 1.
    bar.SetAnchors({0, 0}, {0, 1});
    m_AnswerText->SetAlpha(0);
    m_FindContent->SetActive(true);
    m_Sequence.Kill();
    // The bar grows by one letter every 0.1 s. For five letters it fills in 0.5 s, the grid goes
    // at 0.1 s, the text fades in from 0.1 s to 0.5 s, and the particles stop at 1.0 s. The max
    // keeps a one-letter word's fade at 0.1 s instead of zero.
    m_Sequence = Sequence(this)
                     .Append(TweenValue(0, 1, n * kLetterTime,
                                        {this,
                                         [this](float right) {
                                             m_AnswerBG->GetNode().SetAnchors({0, 0}, {right, 1});
                                         }})
                                 .SetEase(Ease::Linear))
                     .InsertCallback(kLetterTime, {this, [this] { m_Grid->SetActive(false); }})
                     .Insert(kLetterTime, FadeTo(m_AnswerText, 1, std::max(n - 1, 1.0f) * kLetterTime))
                     .AppendInterval(0.5f)
                     .AppendCallback({this, [this] { m_Particle->SetActive(false); }});
}

void PuzzleLineWord::HintCell(int index) {
    if (index < 0 || index >= std::ssize(m_PuzzleCells)) return LogWarning("HintCell 越界。");
    m_PuzzleCells[index]->HintCell();
}

Vector2 PuzzleLineWord::GetTextPosition(int index) const {
    if (index < 0 || index >= std::ssize(m_PuzzleCells)) return GetNode().Position();
    return m_PuzzleCells[index]->GetTextPosition();
}

void PuzzleLineWord::ShowAnswerRepeatAni() {
    DoShakeLocalPosX(m_FindContent, 0.6f, 8, 0.6f);
}

Ref<LineSpaceEffect> PuzzleLineWord::PlayCompleteAni() {
    Node& bar = m_AnswerBG->GetNode();
    // The size must be read while the bar is still stretched. Under centre anchors the size delta
    // is the full size, so writing the old size back keeps the bar's look and lets it shrink
    // towards its middle.
    const Vector2 size = bar.Size();
    bar.SetAnchor(kCenter);
    bar.SetPivot(kCenter);
    bar.SetAnchoredPosition({0, 0});
    bar.SetSizeDelta(size);
    m_Sequence.Kill();
    // The bar shrinks until 0.4 s and fades until 0.6 s. The light starts at 0.3 s, at the bar's
    // place and in its colour, so that it covers the change.
    m_Sequence =
        Sequence(this)
            .Append(SizeTo(bar, {95, 73}, 0.4f))
            .Join(FadeTo(m_AnswerText, 0, 0.2f))
            .Append(FadeTo(m_AnswerBG, 0, 0.2f))
            .InsertCallback(0.3f, {this, [this] {
                                       m_LineSpaceEffect->GetNode().SetPosition(m_AnswerBG->GetNode().Position());
                                       m_LineSpaceEffect->ShowLightParticle(SlotColor(m_ColorIndex));
                                   }});
    return m_LineSpaceEffect;
}

void PuzzleLineWord::OnClickAnswerBtn() {
    if (m_IsFind) m_OnOpenWord(m_Answer);
}

void BuildPuzzleLineWord(Node& root) {
    auto& slot = root.Add<PuzzleLineWord>();
    slot.m_Rect = Placed(root).At(kTopLeft, 0, 0).Pivot(kTopLeft);
    slot.m_Scaler = Group(root, "Scaler").At(kTopLeft, 0, 0).Pivot(kTopLeft);
    slot.m_Grid = Group(slot.m_Scaler, "Grid").Stretch();
    slot.m_OutLineNumGo = skin::Pill(slot.m_Scaler, "OutLineNumGo", skin::kAmber).Size(44).At(kTopRight, 0, 0).Hidden();
    slot.m_NumText = skin::Label(slot.m_OutLineNumGo, "NumText", skin::kAmount.Sized(30)).Stretch();
    slot.m_FindContent = Group(slot.m_Scaler, "FindContent").Stretch().Hidden();
    slot.m_AnswerBG = skin::Pill(slot.m_FindContent, "AnswerBG", skin::kCoral).Stretch(2, 4, 2, 4);
    slot.m_AnswerText = skin::Label(slot.m_FindContent, "AnswerText", skin::kLight.Sized(50)).Stretch(10, 0, 10, 0);
    // The touch area, the button and the reach all belong to FindContent, so they are hidden with
    // it until the word is found.
    Placed(*slot.m_FindContent).With<TouchArea>();
    slot.m_AnswerBtn = Placed(*slot.m_FindContent).With<Button>();
    slot.m_Reach = Make<WordReach>(slot.m_FindContent, "Reach");
    slot.m_Reach->m_Word = root;
    slot.m_Particle = skin::Twinkle(slot.m_Scaler, "Particle").Stretch();
    // The light hangs from the root and not from the scaler, so the slot's scale does not shrink
    // it.
    const auto light = Group(root, "LineSpaceEffect");
    BuildLineSpaceEffect(*light);
    slot.m_LineSpaceEffect = Ref<LineSpaceEffect>(light.GetNode().Get<LineSpaceEffect>());
    slot.m_PuzzleCell = BuildPuzzleCell;
}

}  // namespace lumi::SwipeGame
