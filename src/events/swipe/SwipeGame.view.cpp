/*
 * Builds the node tree of the swipe screen and hands each piece to the component that works with
 * it. BuildSwipeScene puts a SwipeGame on the canvas, has helpers fill in the answer slots, the
 * wall, the props and the guide, and then adds the overlays itself. Order matters twice: later
 * siblings are drawn over earlier ones, and BuildGuide reads m_LetterRegion, which BuildWall must
 * have set. Tiles, rows and effects are not made here; their builder functions are stored in the
 * components.
 */
#include "events/swipe/SwipeGame.h"
#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "events/common/ActivityCompletePanel.h"
#include "events/common/EventScene.h"
#include "events/common/TracedWord.h"
#include "events/swipe/AnswerRegion.h"
#include "events/swipe/FlyLetter.h"
#include "events/swipe/LetterRegion.h"
#include "events/swipe/PuzzleLetter.h"
#include "events/swipe/PuzzleLineWord.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Effects.h"
#include "skin/Pieces.h"

namespace lumi::SwipeGame {
namespace {

/// From the bottom of the screen to the floor of the wall.
constexpr float kWallFloor = 300;
// The width is the 1080 of the design space, which WallGeometry also assumes when it centres the
// columns.
constexpr Vector2 kWallSize{1080, 1000};
/// From the top of the screen to the top of the answer slots' card.
constexpr float kAnswersTop = -200;
// Height of the prop buttons above the bottom edge, close to the middle of the 250-high card
// behind them.
constexpr float kPropRow = 128;
constexpr float kRowsScale = 0.93f;

/// Places a layer of the wall: the tiles and the guided tiles stand on the same floor.
Placed<Node> WallLayer(const NodeRef& parent, std::string name) {
    // With the pivot in the lower left corner, tile positions count from the left end of the
    // floor, as WallGeometry::TilePosition reckons them.
    return Group(parent, std::move(name))
        .At(kBottomLeft, 0, kWallFloor)
        .Pivot(kBottomLeft)
        .Size(kWallSize.x, kWallSize.y);
}

void BuildHintCellEffect(Node& root) {
    root.SetName("HintCellEffect");
    skin::Trail(root, "Trail")->SetColor(skin::kTeal);
    Make<ParticleSystem>(root, "Bulb",
                         ParticleSettings{.sprite = skin::IconSprite("hint"),
                                          .burst = 1,
                                          .lifetime = 0.8f,
                                          .size = 84,
                                          .spin = 180,
                                          .fadeOut = 0.3f});
}

void BuildAnswers(SwipeGame& game, const NodeRef& content) {
    const auto region = Group(content, "AnswerRegion").At(kTop, 0, kAnswersTop).Pivot(kTop).Size(1080, 600);
    auto& answers = *region.With<AnswerRegion>();
    game.m_AnswerRegion = answers;
    answers.m_CanvasGroup = region.With<CanvasGroup>();
    answers.m_Card = skin::Card(region, "Card", skin::kCream, 40).At(kTop, 0, 0).Pivot(kTop);
    // The rows are laid out across the whole design width, and drawn a little smaller to stay on the card.
    answers.m_GridLayout = Group(region, "GridLayout").Stretch().Pivot(kTop);
    // At 0.93, rows that fill 1080 are drawn about 1004 wide, so SlotLayout can go on wrapping at
    // the full design width.
    answers.m_GridLayout->SetLocalScale(kRowsScale);
    answers.m_PuzzleLineWord = BuildPuzzleLineWord;

    // The theme hangs on the content and not on the answer region, so its own CanvasGroup can fade
    // it apart from the slots.
    const auto theme = skin::Pill(content, "Theme", skin::kTeal).Size(560, 72).At(kTop, 0, kAnswersTop);
    game.m_ThemeGroup = theme.With<CanvasGroup>();
    game.m_ThemeText =
        skin::Label(theme, "ThemeText", skin::LettersOn(skin::kLight.Sized(42), skin::kTeal)).Stretch(30, 0, 30, 0);
}

void BuildWall(SwipeGame& game, const NodeRef& content) {
    const auto region = Group(content, "LetterRegion").Stretch();
    auto& wall = *region.With<LetterRegion>();
    game.m_LetterRegion = wall;
    // The height of 45 is the one WallGeometry::ShadowSize gives; its width there follows the
    // columns in use.
    wall.m_Shadow = skin::Pill(region, "Shadow", skin::kGlass).At(kBottom, 0, kWallFloor - 26).Size(900, 45);
    wall.m_Content = WallLayer(region, "Content");
    wall.m_PuzzleLetter = BuildPuzzleLetter;
}

void BuildProps(SwipeGame& game, const NodeRef& content) {
    game.m_BottomImage =
        skin::Card(content, "BottomImage", skin::kGlass, 0).At(kBottom, 0, 0).Pivot(kBottom).Size(1080, 250);
    game.m_HintLetterBtn =
        MakePropButton(content, "HintLetterBtn", PropType::SwipeHintLetter).At(kBottom, -260, kPropRow);
    game.m_HintCellBtn = MakePropButton(content, "HintCellBtn", PropType::SwipeHintCell).At(kBottom, 0, kPropRow);
    game.m_ChangeLayoutBtn =
        MakePropButton(content, "ChangeLayoutBtn", PropType::SwipeChangeLayout).At(kBottom, 260, kPropRow);
}

void BuildGuide(SwipeGame& game) {
    game.m_GuideMask = skin::Dimmer(game, "GuideMask").Hidden();
    LetterRegion& wall = *game.m_LetterRegion;
    wall.m_GuideMask = game.m_GuideMask;
    // Parented to the game and made after the mask, so tiles placed here show above the darkening.
    // The content and the letter region both stretch over the whole canvas, so a position means
    // the same spot in both wall layers.
    wall.m_GuideContent = WallLayer(game, "GuideContent");
    // The node marks the point being touched; the picture hangs to the right of it and below, so
    // moving the node moves the hand.
    const auto hand = Group(wall.m_GuideContent, "GuideHand").Size(10).Hidden();
    skin::Icon(hand, "Hand", "hand", 170).At(52, -78).Rotated(20);
    wall.m_GuideHand = hand;
}

}  // namespace

void BuildSwipeScene(Node& root) {
    SwipeGame& game = *Make<Canvas>(root, "Canvas").With<SwipeGame>();
    const auto content = Group(game, "GameContent").Stretch();
    // This group covers the answers, wall and props only; the guide, bubble, panel and top bar are
    // siblings outside it.
    game.m_CanvasGroup = content.With<CanvasGroup>();
    BuildAnswers(game, content);
    BuildWall(game, content);
    BuildProps(game, content);
    // The guide darkens the wall and the props, but not the way out.
    BuildGuide(game);
    const auto pressWord = Make<TracedWord>(game, "PressWord").At(kTop, 0, -600);
    BuildTracedWord(*pressWord);
    // Both regions share one bubble, so they must exist by now. SlotLayout::pressWordY gives its
    // height below the rows, for example -412 for two rows at full scale.
    game.m_LetterRegion->m_PressWord = pressWord;
    game.m_AnswerRegion->m_PressWord = pressWord;
    game.m_CompletePanel = MakeActivityCompletePanel(game);

    const EventTopBar bar = MakeEventTopBar(game);
    game.m_BackBtn = bar.close;
    game.m_DictionaryBtn = bar.dictionary;
    game.m_LevelText = bar.level;
    game.m_MoneyButton = bar.money;

    const auto fly = Make<FlyLetter>(game, "FlyLetter").Stretch();
    fly->m_FlyText = BuildFlyPuzzleLetter;
    game.m_FlyLetter = fly;
    game.m_EffectParent = Group(game, "EffectParent").Stretch();
    game.m_HintLetterEffect = BuildHintEffect;
    game.m_HintCellEffect = BuildHintCellEffect;
}

}  // namespace lumi::SwipeGame
