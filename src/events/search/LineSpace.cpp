/*
 * Draws one bar over a run of letters. The root sits on the start cell, a rotator inside it turns
 * to the drag's direction, and the bar inside that grows away from the cell. The bar is laid out
 * in cells of 140 units and scaled to the real cell, while callers give lengths in canvas units.
 * SetStartPos must come first, since later lengths are divided by the cell side that it stores.
 */
#include "events/search/LineSpace.h"

#include "engine/motion/Tweens.h"
#include "events/search/Selection.h"
#include "frame/effects/LineSpaceEffect.h"
#include "skin/Pieces.h"

namespace lumi::SearchGame {
namespace {

/// One cell in the bar's own units.
constexpr float kSideLength = 140;
constexpr float kFoundAlpha = 0.8f;
constexpr float kRingGrowth = 1.2f;

}  // namespace

void LineSpace::SetStartPos(IntVector2 startPos, Color color, float cellSide) {
    m_CellSide = cellSide;
    SetColor(color);
    // Grid x counts rows downwards and y counts columns to the right: cell (2, 3) with a side of
    // 100 lands at (300, -200).
    GetNode().SetAnchoredPosition(Vector2(startPos.y, -startPos.x) * cellSide);
    GetNode().SetSizeDelta(Vector2(cellSide));
    m_LineRect->SetLocalScale(cellSide / kSideLength);
    ShowPoint();
    SetActive(true);
}

void LineSpace::ShowLine(Direction direction, float length) {
    bool isStraight = false;
    m_RotatorRect->SetRotation(PuzzleLevel::GetDirectionEuler(direction, isStraight));
    // The 1 stands for the start cell. With a cell side of 100, a length of 200 gives 420 units,
    // which the scale of 100 / 140 turns into 300.
    m_LineRect->SetSizeDelta({kSideLength * (1 + length / m_CellSide), kSideLength});
}

void LineSpace::ShowAnswerLine(Direction direction, int steps, bool isFind) {
    ShowLine(direction, m_CellSide * steps * StepLength(direction));
    isFind ? PlayFoundPop() : m_LineImage->SetAlpha(kFoundAlpha);
}

void LineSpace::SetColor(Color color) {
    m_Color = color;
    m_LineImage->SetColor(color);
    m_LineRing->SetColor(color);
}

void LineSpace::PlayFoundPop() {
    m_LineRing->SetActive(true);
    // The ring narrows as it is scaled up, so that it ends equally far from the bar on every side.
    const Vector2 bar = m_LineRing->GetNode().Size();
    // A bar of 420 by 140 is narrowed by about 47, so at 1.2 times it measures 448 by 168: 14 more
    // on every side.
    const float narrowing = bar.x - (bar.x + (kRingGrowth - 1) * bar.y) / kRingGrowth;
    Sequence(this)
        .Append(ScaleTo(m_LineRing, kRingGrowth, 0.3f))
        .Join(SizeTo(m_LineRing, {-narrowing, 0}, 0.3f))
        .AppendInterval(0.1f)
        .Append(FadeTo(m_LineRing, 0, 0.3f))
        .Join(FadeTo(m_LineImage, kFoundAlpha, 0.3f))
        .OnComplete({this, [this] { m_LineRing->SetActive(false); }});
}

Ref<LineSpaceEffect> LineSpace::ChangeToLight() {
    const Vector2 bar = m_LineRect->SizeDelta() * m_LineRect->LocalScale();
    m_LineRect->SetPivot(kCenter);
    m_LineRect->SetAnchor(kCenter);
    // With pivot and anchor now central, the bar has to be put back where it lay: one 300 long and
    // 100 high has its middle 100 beyond the start cell's.
    m_LineRect->SetAnchoredPosition({(bar.x - bar.y) / 2, 0});
    m_LineEffect->GetNode().SetPosition(m_LineRect->Position());
    // The light starts at 0.3 seconds, just before the bar has shrunk to a dot; the dot has faded
    // out at 0.6.
    Sequence(this)
        .Append(SizeTo(m_LineRect, Vector2(kSideLength), 0.4f))
        .Append(FadeTo(m_LineImage, 0, 0.2f))
        .InsertCallback(0.3f, {this, [this] { m_LineEffect->ShowLightParticle(m_Color); }});
    return m_LineEffect;
}

void BuildLineSpace(Node& root) {
    const auto line = Placed(root.Add<LineSpace>()).At(kTopLeft, 0, 0).Pivot(kTopLeft);
    line->m_RotatorRect = Group(root, "RotatorRect").Stretch();
    line->m_LineRect = Group(line->m_RotatorRect, "LineRect").At(kTopLeft, 0, 0).Pivot(kTopLeft);
    line->m_LineImage = skin::Pill(line->m_LineRect, "LineImage", kWhite).Stretch(14);
    line->m_LineRing = skin::Border(line->m_LineImage, "LineRing", kWhite, Sprite::kFullyRound, 6).Hidden();
    const auto light = Group(root, "LineEffect");
    BuildLineSpaceEffect(*light);
    line->m_LineEffect = light;
}

}  // namespace lumi::SearchGame
