/*
 * Builds the daily scene's node tree and stores each part in the region's fields as it is made.
 * The region sits on the canvas; the board, the word button and the star bar go under its game
 * panel, while the calendar screen, back button and money button hang from the region itself.
 */
#include "crossword/WordRegion.h"
#include "crossword/daily/DailyGamePanel.h"
#include "crossword/daily/DailyViews.h"
#include "crossword/daily/DailyWordRegion.h"
#include "crossword/widgets/MoneyButton.h"
#include "engine/ui/Canvas.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"

namespace lumi {
namespace {

constexpr float kSliderWidth = 390;

/// The star bar in the middle of the top bar, with its marks at 4, 7 and 10 stars.
void AddStarSlider(DailyWordRegion& region, const NodeRef& parent) {
    const auto slider =
        Make<CanvasGroup>(parent, "SliderParent").Size(kSliderWidth, 96).At(kTop, -24, -skin::kTopBarInset);
    region.m_SliderParent = slider;
    const auto track = skin::Pill(slider, "Track", skin::kGlass).Size(kSliderWidth - 40, 40).At(-10, 0);
    skin::Border(track, "Rim", kWhite.WithAlpha(0.5f), Sprite::kFullyRound, 3);
    region.m_StarSlider = Make<Image>(track, "StarSlider", Sprite::Circle(), skin::kAmber).Stretch(4);
    region.m_FillStar = skin::IconSprite("star");
    region.m_NoFillStar = skin::IconSprite("star_empty");
    // Pointers to the region's fields let one loop fill them. Their order must match `counts`, or
    // a mark would land in the wrong field.
    Ref<Image>* const marks[] = {&region.m_FirstStarImage, &region.m_SecondStarImage, &region.m_ThirdStarImage};
    Ref<Text>* const labels[] = {&region.m_FirstStarText, &region.m_SecondStarText, &region.m_ThirdStarText};
    // These repeat `DailyRules::kStarMarks`; change both together, or the marks no longer stand
    // where a star is earned.
    const int counts[] = {4, 7, 10};
    for (int i = 0; i < 3; ++i) {
        // The track is 350 wide and stands for 10 stars, so the marks sit at 140, 245 and 350, the
        // last on its right end.
        const float x = (kSliderWidth - 40) * static_cast<float>(counts[i]) / 10;
        const auto mark =
            skin::Icon(track, "Star" + std::to_string(counts[i]), "star_empty", i == 2 ? 92 : 76).At(kLeft, x, 2);
        *marks[i] = mark;
        *labels[i] = skin::Label(mark, "Count", skin::kCaption.Sized(30).Colored(kWhite), std::to_string(counts[i]))
                         .Size(60, 36)
                         .At(0, -4);
    }
}

}  // namespace

void BuildDailyScene(Node& root) {
    DailyWordRegion& region = *Make<Canvas>(root, "Canvas").With<DailyWordRegion>();
    const auto game = Group(region, "GameScenePanel").Stretch();
    region.m_GameScenePanel = game;
    BuildBoardParts(region, game);
    region.m_WordOnlineBtn =
        skin::SymbolButton(game, "WordOnlineBtn", "import_contacts").At(kTopLeft, 206, -skin::kTopBarInset);
    AddStarSlider(region, game);
    // The builders themselves are stored, not built nodes; the region makes a reward box from its
    // builder when one is to be shown.
    region.m_ButterPrefab = BuildDailyButterfly;
    region.m_DailyRewardBoxPrefab = BuildDailyRewardBox;

    region.m_DailyGamePanel = MakeDailyGamePanel(region, "DailyGamePanel");
    region.m_BackBtn = skin::BackButton(region, "BackBtn");
    region.m_MoneyBtn = MakeMoneyButton(region, "MoneyButton").Tagged("MoneyPanel");
}

}  // namespace lumi
