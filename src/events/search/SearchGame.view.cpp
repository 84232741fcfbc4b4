/*
 * Builds the node tree of the word search scene and hands its parts to the `SearchGame` component.
 * `BuildSearchScene` puts the component on the canvas, then adds the board, the answer list, the
 * props, the completion panel and the top bar, storing each part in the member that the game uses
 * later. The order matters, since nodes made later are drawn over earlier ones and the answer list
 * hangs from the panel that the board step makes. Cells, lines and effects are not built here but
 * stored as templates, to be made during play.
 */
#include "events/search/SearchGame.h"
#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ParticleSystem.h"
#include "events/common/ActivityCompletePanel.h"
#include "events/common/EventScene.h"
#include "events/search/AnswerRegion.h"
#include "events/search/LetterCell.h"
#include "events/search/LineSpace.h"
#include "frame/effects/EncourageEffect.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"

namespace lumi::SearchGame {
namespace {

constexpr float kCorner = 40;

void BuildRocketEffect(Node& root) {
    root.SetName("RocketEffect");
    // World space leaves the particles where they were emitted, so they trail behind the moving
    // rocket instead of travelling with it. The icon is made afterwards and covers the root of the
    // flame.
    Make<ParticleSystem>(root, "Exhaust",
                         ParticleSettings{.colors = {skin::kAmber, skin::kGold, skin::kCoral},
                                          .rate = 60,
                                          .trailSpacing = 16,
                                          .radius = 16,
                                          .lifetime = {0.2f, 0.45f},
                                          .speed = {150, 420},
                                          .direction = {250, 290},
                                          .size = {60, 120},
                                          .endScale = 0.3f,
                                          .worldSpace = true})
        .At(0, -110);
    skin::Icon(root, "Rocket", "rocket", 280);
}

void BuildWinnowerEffect(Node& root) {
    root.SetName("WinnowerEffect");
    // Fills in what both layers of wind share. They start left of the screen and live 1.1 seconds:
    // the slowest leaf covers 1200 * 1.1 = 1320 units, from about -680 to 640, which takes it past
    // the right edge of a screen 1080 wide.
    const auto gust = [&](std::string name, ParticleSettings settings) {
        settings.duration = 1.1f;
        settings.emitter = Emitter::Box;
        settings.lifetime = 1.1f;
        settings.direction = {-2, 8};
        Make<ParticleSystem>(root, std::move(name), std::move(settings)).Size(100, 1000).At(-680, 140);
    };
    // The small aspect flattens the circle into a thin streak. Its tilt of 3 degrees is the middle
    // of the directions from -2 to 8, so a streak lies roughly along its path.
    gust("Streaks", {.sprite = Sprite::Circle(),
                     .colors = {Color::Hex(0x7cc8ee, 0.6f)},
                     .rate = 26,
                     .speed = {1500, 2100},
                     .size = {140, 300},
                     .aspect = 0.04f,
                     .rotation = 3});
    gust("Leaves",
         {.sprite = Sprite::Emoji("🍃"), .rate = 10, .speed = {1200, 1600}, .size = {50, 84}, .spin = {-300, 300}});
}

void BuildBoard(SearchGame& game) {
    // Anchor and pivot are both at the top, so when `CalculateLayout` changes the height, the top
    // edge stays and the panel grows downwards.
    const auto panel = Group(game.m_GameContent, "LetterPanel").At(kTop, 0, -394).Pivot(kTop);
    game.m_LetterPanel = panel;
    game.m_ShuffleRect = Group(panel, "ShuffleRect").Stretch();

    game.m_LineRegion = Group(game.m_ShuffleRect, "LineRegion").Stretch();
    game.m_Plate = skin::Card(game.m_LineRegion, "Plate", skin::kCream, kCorner).Stretch();
    // Needs the same anchor and pivot as `LetterParent` below, because `CalculateLayout` gives
    // both the same offset and size.
    game.m_LineSpaceParent = Group(game.m_LineRegion, "LineSpaceParent").At(kTop, 0, 0).Pivot(kTop);

    const auto letters = Make<CanvasGroup>(game.m_ShuffleRect, "LetterRegion").Stretch();
    game.m_LetterRegion = letters;
    game.m_LetterCanvasGroup = letters;
    game.m_LetterGroup = Make<GridLayout>(letters, "LetterParent").At(kTop, 0, 0).Pivot(kTop);

    // Its height over the board follows the board's margin and the screen's shape (`CalculateLayout`).
    game.m_TextPreview = Make<TextPreview>(panel, "TextPreview").At(kTop, 0, 0);
    // The traced word hangs from the panel and not from `ShuffleRect`, so it stays upright when
    // the board turns.
    BuildTracedWord(*game.m_TextPreview);
}

void BuildAnswerList(SearchGame& game) {
    // Tied to the panel's bottom edge, so the list moves up or down with the height of the board.
    const auto list = skin::Card(game.m_LetterPanel, "AnswerRegion", skin::kCream, kCorner)
                          .Size(LetterPanelWidth, 300)
                          .At(kBottom, 0, -196)
                          .With<AnswerRegion>();
    game.m_AnswerRegion = list;
    game.m_AnswerCanvasGroup = list.With<CanvasGroup>();
    const auto title = skin::Pill(list, "Theme", skin::kTeal).Size(520, 68).At(kTop, 0, 0);
    game.m_ThemeTitle =
        skin::Label(title, "ThemeTitle", skin::LettersOn(skin::kLight.Sized(40), skin::kTeal)).Stretch(28, 0, 28, 0);
    list->m_GridLayout = Make<GridLayout>(list, "GridLayout", GridOptions{.columns = 1}).Stretch(14, 30, 14, 6);
    list->m_LineWordPrefab = BuildLineWord;
}

void BuildProps(SearchGame& game) {
    constexpr float kRow = 122;
    // The four buttons stand 240 apart, from -360 to 360, which keeps the row centred.
    game.m_ShuffleBtn = skin::SymbolButton(game, "ShuffleBtn", "autorenew", 140).At(kBottom, -360, kRow);
    game.m_PropHintLetterBtn =
        MakePropButton(game, "PropHintLetterBtn", PropType::SearchRandomHint).At(kBottom, -120, kRow);
    game.m_PropWinnowerBtn = MakePropButton(game, "PropWinnowerBtn", PropType::SearchWinnower).At(kBottom, 120, kRow);
    game.m_PropRocketBtn = MakePropButton(game, "PropRocketBtn", PropType::SearchRocket).At(kBottom, 360, kRow);
}

}  // namespace

void BuildSearchScene(Node& root) {
    // `Awake` uses none of the members filled below, but `Start` does, so the whole tree has to be
    // ready before `Start` runs.
    SearchGame& game = *Make<Canvas>(root, "Canvas").With<SearchGame>();
    game.m_GameContent = Group(game, "GameContent").Stretch();
    BuildBoard(game);
    BuildAnswerList(game);
    BuildProps(game);
    game.m_CompletePanel = MakeActivityCompletePanel(game);

    const EventTopBar bar = MakeEventTopBar(game);
    game.m_CloseBtn = bar.close;
    game.m_WordOnlineBtn = bar.dictionary;
    game.m_LevelText = bar.level;
    game.m_MoneyButton = bar.money;

    // Made last, so that effects fly over the board, the props and the top bar.
    game.m_EffectParent = Group(game, "EffectParent").Stretch();
    game.m_LetterCellPrefab = BuildLetterCell;
    game.m_LineSpacePrefab = BuildLineSpace;
    game.m_EncouragePrefab = BuildEncourageEffect;
    game.m_HintLetterEffect = BuildHintEffect;
    game.m_RocketEffect = BuildRocketEffect;
    game.m_WinnowerEffect = BuildWinnowerEffect;
}

}  // namespace lumi::SearchGame
