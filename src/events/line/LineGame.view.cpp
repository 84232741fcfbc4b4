/*
 * Assembles the node tree of the line mode in code and hands the pieces that the game drives to
 * public fields of the `LineGame` component. `BuildLineScene` is the way in: it makes the canvas
 * with the component on it, then passes that one object to the helpers, which parent their nodes
 * to it and fill its fields. Letter cells and bars are not placed here; the game receives their
 * builders as templates.
 */
#include "events/line/LineGame.h"
#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystem.h"
#include "events/common/ActivityCompletePanel.h"
#include "events/common/EventScene.h"
#include "events/line/LetterCell.h"
#include "events/line/LineSpace.h"
#include "events/line/TextPreview.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Effects.h"
#include "skin/Pieces.h"

namespace lumi::LineGame {
namespace {

constexpr float kBoardSide = 1000;
constexpr float kCorner = 44;
constexpr float kContentY = 90;

/// The theme, the preview and the board stand together in the middle of the screen.
void BuildContent(LineGame& game) {
    // The box is 1300 tall: the board takes the lower 1000, and the 300 above hold the ribbon (0
    // to 96 from the top) and the preview (120 to 220), which leaves 80 before the board.
    const auto content = Group(game, "GameContent").Size(kBoardSide, 1300).At(kCenter, 0, kContentY);
    game.GameContent = content;

    // The place carries the offset, so the ribbon that fills it can be moved and brought back to
    // (0, 0).
    const auto themePlace = Group(content, "ThemePlace").Size(660, 96).At(kTop, 0, -48);
    const auto ribbon = Group(themePlace, "ThemeRoot").Stretch();
    skin::Gloss(ribbon, skin::kTeal);
    game.ThemeRoot = ribbon;
    game.ThemeTitle = skin::Label(ribbon, "ThemeTitle", skin::kTitle.Sized(50)).Stretch(40, 6, 40, 14);

    game.m_TextPreview = Make<TextPreview>(content, "TextPreview").Size(kBoardSide, 100).At(kTop, 0, -170);
    BuildTextPreview(*game.m_TextPreview);

    const auto board = Group(content, "Board").Size(kBoardSide, kBoardSide).At(kBottom, 0, kBoardSide / 2);
    const auto plate = Make<CanvasGroup>(board, "Plate").Stretch();
    game.BoardPlate = plate;
    skin::Card(plate, "Glass", skin::kGlass, kCorner).Stretch();
    skin::Border(plate, "Rim", skin::kCream.WithAlpha(0.35f), kCorner, 4);
    // The bars' parent comes before the letters' among the siblings, so that the bars' ends lie
    // under the cells.
    game.LineSpaceParent = Group(board, "LineSpaceParent").Stretch();
    game.LetterParent = Group(board, "LetterParent").Stretch();
}

void BuildBottom(LineGame& game) {
    const auto bottom = Group(game, "Bottom").Size(1080, 200).At(kBottom, 0, 150);
    game.Bottom = bottom;
    game.PropShuffleBtn = MakePropButton(bottom, "PropShuffleBtn", PropType::LineShuffle).At(-260, 0);
    game.PropHintLetterBtn = MakePropButton(bottom, "PropHintLetterBtn", PropType::LineHintLetter).At(0, 0);
    game.PropHintWordBtn = MakePropButton(bottom, "PropHintWordBtn", PropType::LineHintWord).At(260, 0);
}

void BuildGuide(LineGame& game) {
    // The fingertip is the hand's pivot, so that it rests on the cell it points at.
    game.Finger = skin::Icon(game, "Finger", "hand", 170).Pivot({0.3f, 0.9f}).Hidden();
    game.TouchLetterParticle = skin::Trail(game, "TouchLetterParticle", skin::Starts::OnPlay);
    game.TouchLetterParticle->SetColor(skin::kGold);
}

}  // namespace

void BuildLineScene(Node& root) {
    LineGame& game = *Make<Canvas>(root, "Canvas").With<LineGame>();
    BuildContent(game);
    BuildBottom(game);
    game.GameCompletePanel = MakeActivityCompletePanel(game);

    const EventTopBar bar = MakeEventTopBar(game);
    game.CloseBtn = bar.close;
    game.WordOnlineBtn = bar.dictionary;
    game.LevelText = bar.level;
    game.m_MoneyButton = bar.money;

    // Comes after the content, so that the hand and the trail lie over the board.
    BuildGuide(game);
    game.LetterCellPrefab = BuildLetterCell;
    game.LineSpacePrefab = BuildLineSpace;
}

}  // namespace lumi::LineGame
