#include "crossword/board/LetterCell.h"
#include "crossword/board/LineWord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frame/effects/LineSpaceEffect.h"
#include "skin/Effects.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

/// The corner of a cell at scale 1.
constexpr float kCellCorner = 30;
constexpr float kCellEdge = 5;

void BuildLastEffect(Node& root) {
    root.SetName("LastEffect");
    skin::SparkleBurst(root, "Sparkle", 140).Size(180);
}

}  // namespace

void BuildLetterCell(Node& root) {
    auto& cell = root.Add<LetterCell>();
    root.Add<CanvasGroup>();
    cell.m_CellBtn = root.Add<Button>();
    cell.m_CellContent = Group(root, "CellContent").Stretch();
    cell.m_BgImage = Make<Image>(cell.m_CellContent, "BgImage", Sprite::Rounded(kCellCorner)).Stretch();
    cell.m_Edge = skin::Border(cell.m_BgImage, "Edge", kWhite, kCellCorner, kCellEdge);
    cell.m_ShowImage = Make<Image>(cell.m_CellContent, "ShowImage", Sprite::Rounded(kCellCorner)).Stretch().Hidden();
    cell.m_SquareIamge =
        Make<Image>(cell.m_CellContent, "SquareIamge", Sprite::Outline(kCellCorner, 9)).Stretch(-6).Hidden();
    cell.m_Text =
        skin::Label(cell.m_CellContent, "Text", skin::kHeading.Sized(124).Overflowing()).Size(LetterCell::kDesignSize);
    cell.m_Coin = skin::Icon(cell.m_CellContent, "Coin", "coin", 96).Hidden();
    Make<TouchArea>(cell.m_CellContent, "Touch").Stretch();
    cell.m_LastEffectPrefab = BuildLastEffect;
    // Cream cells with dark letters on most pictures; night glass with white letters on the brightest. Each has a rim
    // of its letters' colour, which shows where the picture behind is as light or as dark as the cell.
    cell.FirstThemeBgColor = skin::kCream.WithAlpha(0.94f);
    cell.SecondThemeBgColor = skin::kNight.WithAlpha(0.72f);
    cell.FirstThemeEdgeColor = skin::kInk.WithAlpha(0.92f);
    cell.SecondThemeEdgeColor = kWhite;
}

void BuildLineWord(Node& root) {
    auto& word = root.Add<LineWord>();
    root.SetAnchor(kTopLeft);
    root.SetPivot(kTopLeft);
    word.m_RectBg = Make<Image>(root, "RectBg", Sprite::Rounded(kCellCorner)).Stretch();
    word.m_RectGrid = Group(root, "RectGrid").Stretch();
    Node& light = root.AddChild("LineEffect");
    BuildLineSpaceEffect(light);
    word.m_LineEffect = light.Get<LineSpaceEffect>();
    word.m_PrefabCell = BuildLetterCell;
}

}  // namespace lumi
