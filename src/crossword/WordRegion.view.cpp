/*
 * Builds the crossword scene's node tree in code and stores references to its parts in the
 * region's fields, where the game logic later finds them. The full scene starts with the canvas
 * and region, then adds the shared board parts, the top bar, the completion panel and the guides.
 * That order matters because later steps read fields that earlier ones filled. The shared part
 * takes a region base and a separate parent, so it does not depend on the full scene's top bar or
 * panels. Small builders for letters and the preview are handed over as templates or called
 * directly on a node.
 */
#include "crossword/WordRegion.h"
#include "crossword/board/LineWord.h"
#include "crossword/bonus/ExtraWordBtn.h"
#include "crossword/complete/GameCompletePanel.h"
#include "crossword/effects/PropEffects.h"
#include "crossword/guide/GuideCrossModeController.h"
#include "crossword/wheel/LineDrawer.h"
#include "crossword/wheel/Pan.h"
#include "crossword/wheel/TextTipPreview.h"
#include "crossword/widgets/MoneyButton.h"
#include "crossword/widgets/PropButton.h"
#include "economy/piggy/PiggyBank.h"
#include "engine/ui/Button.h"
#include "engine/ui/ParticleSystem.h"
#include "frame/effects/EncourageEffect.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

// Horizontal distance of both button columns from their screen edge: the left column uses it as
// is, the right one negated.
constexpr float kColumnX = 105.5f;
constexpr float kWheelAreaY = WordRegion::kWheelAreaY;
constexpr float kWheelAreaHeight = 700;
/// The board fills what the top bar and the wheel leave.
constexpr float kBoardTop = 190;
// The bottom inset ends 110 units above the wheel area, so the total is kWheelAreaY + 810. A
// taller wheel area therefore shrinks the board without another change here.
constexpr float kBoardBottom = kWheelAreaY + kWheelAreaHeight + 110;

// Two nested groups are needed because custom hint selection moves RectParent out of Wall into
// Wall2 and back again. Anything that must move with the board belongs under RectParent, not
// directly under Wall.
void BuildBoard(WordRegionBase& region, const NodeRef& parent) {
    region.m_Wall = Group(parent, "Wall").Stretch();
    region.m_RectParent = Group(region.m_Wall, "RectParent").Stretch(40, kBoardTop, 40, kBoardBottom);
    region.m_LineWordPrefab = BuildLineWord;
}

// Creates the preview before the Pan, because the Pan and the line drawer both receive the same
// preview through the region. The drawer must already exist, as it is only wired up here.
void BuildWheel(WordRegionBase& region, LineDrawer& drawer, const NodeRef& parent) {
    const auto area =
        Group(parent, "PanParent").Size(1080, kWheelAreaHeight).Pivot(kBottom).At(kBottom, 0, kWheelAreaY);
    region.m_PanParent = area;

    const auto preview = Make<TextTipPreview>(area, "TextPreview").Size(900, 110).At(kTop, 0, 40);
    region.m_TextPreview = preview;
    BuildTextTipPreview(preview.GetNode());

    // The Pan node is 760 wide while its visible disc is 700, which leaves a margin of 30 units on
    // each side.
    Pan& pan = *Make<Pan>(area, "Pan").Size(760).At(0, -60);
    region.m_Pan = pan;
    pan.GetNode().Add<CanvasGroup>();
    const auto disc = Make<Image>(pan, "PanBackground", Sprite::Circle()).Size(700);
    pan.m_PanBackground = disc;
    pan.m_PanParentBtn = disc.With<Button>();
    disc->SetRaycastTarget(true);
    // The line tool comes before the letter group among the Pan's children, so the swipe line and
    // the letters keep separate layers. Keep this order when adding children.
    const auto lineTool = Make<LineTool>(pan, "LineTool").Stretch();
    lineTool->m_LinePrefab = BuildLineSegment;
    pan.m_LetterParent = Group(pan, "LetterParent").Stretch();
    pan.m_TextPreview = region.m_TextPreview;
    pan.m_PrefabLetter = BuildPanLetter;
    // Answer and bonus letters share one builder, so a change in BuildFlyLetter affects both
    // flights.
    pan.m_PrefabFlyAnswerLetter = BuildFlyLetter;
    pan.m_PrefabFlyExtraLetter = BuildFlyLetter;

    drawer.m_LineTool = lineTool;
    drawer.m_TextPreview = region.m_TextPreview;
    drawer.m_Pan = pan;
}

// Fills the left column, the sale group, the prop column and the bonus word button. Heights are
// measured from the bottom, except for the sale group, which hangs from the top.
void BuildSideButtons(WordRegionBase& region, const NodeRef& parent) {
    const auto left = Group(parent, "LeftButtons").Stretch();
    region.m_ShuffleBtn = skin::SymbolButton(left, "ShuffleBtn", "shuffle", 136).At(kBottomLeft, kColumnX, 613 + 40);
    // Stands 205 above the shuffle button, at 858, which is level with the random hint on the
    // right. UpdateVideoBtnState later shows or hides it and moves the shuffle button to match.
    const auto watch = skin::RoundButton(left, "WatchADBtn", "video").At(kBottomLeft, kColumnX, 653 + 205);
    region.m_WatchADBtn = watch;
    const auto reward = skin::Pill(watch, "Reward", skin::kGreen).Size(104, 46).At(kBottom, 0, 0);
    region.m_WatchAdCoinText =
        skin::Label(reward, "WatchAdCoinText", skin::LettersOn(skin::kLight.Sized(32), skin::kGreen), "+30")
            .Stretch(8, 0, 8, 0);

    // The group holds the button and its countdown below it: the board leaves all of it clear.
    const auto sale = Group(parent, "PurchaseContent").Tagged("PurchaseContent").Size(200).At(kTopLeft, kColumnX, -310);
    region.m_PurchaseContent = sale;
    const auto saleButton = skin::RoundButton(sale, "PurchaseBtn", "gift_box_red").At(0, 10);
    region.m_PurchaseBtn = saleButton;
    const auto countdown = skin::Pill(saleButton, "Countdown", skin::kCoral).Size(190, 46).At(kBottom, 0, -4);
    region.m_PurchaseCountDownTxt =
        skin::Label(countdown, "PurchaseCountDownTxt", skin::LettersOn(skin::kLight.Sized(30), skin::kCoral))
            .Stretch(8, 0, 8, 0);

    const auto right = Group(parent, "PropButtons").Stretch();
    // The three props stand 165 apart: 858, 693 and 528.
    region.m_RandomBtn = MakePropButton(right, "RandomBtn", PropType::RandomHint).At(kBottomRight, -kColumnX, 858);
    region.m_CustomHintBtn =
        MakePropButton(right, "CustomHintBtn", PropType::CustomHint).At(kBottomRight, -kColumnX, 693);
    region.m_RocketHintBtn =
        MakePropButton(right, "RocketHintBtn", PropType::RocketHint).At(kBottomRight, -kColumnX, 528);

    // The piggy bank has to exist first, because the bonus word button takes it as an argument.
    const Ref<PiggyBank> bank = MakePiggyBank(parent, "PiggyBank");
    region.m_ExtraWordBtn = MakeExtraWordBtn(parent, "ExtraWordBtn", bank);
    // The badge is a child of the bonus word button, so it follows the button when that moves.
    const auto limit = skin::Pill(region.m_ExtraWordBtn, "BonusLimit", skin::kAmber).Size(84, 40).At(kTop, 0, 14);
    skin::Label(limit, "Text", skin::LettersOn(skin::kAmount.Sized(30), skin::kAmber), "4+").Stretch(6, 0, 6, 0);
    region.m_BonusLimit = limit;

    // Starts out in the prop group, but UseRandomHintTip moves it under whichever button it
    // recommends.
    const auto tip = skin::SparkleBurst(right, "RandomPropTipEffect", 120);
    region.m_RandomPropTipEffect = tip;
}

// All three nodes start hidden and are shown together by UseCustomHint. They are created as mask,
// then Wall2, then cancel button, so that the board, once moved into Wall2, comes after the mask
// among the siblings, and the cancel button after both.
void BuildCustomSelection(WordRegionBase& region, const NodeRef& parent) {
    // Fully transparent at first; the fade to its final darkness starts when selection begins.
    const auto mask = skin::Dimmer(parent, "MaskBtn", kBlack.WithAlpha(0)).Hidden();
    region.m_MaskBtn = mask;
    region.m_Wall2 = Group(parent, "Wall2").Stretch().Hidden();
    region.m_CancelCustomHintBtn = skin::Button(parent, "CancelCustomHintBtn", "CANCEL", skin::kCoral, {360, 120})
                                       .At(kBottom, 0, kWheelAreaY + kWheelAreaHeight - 40)
                                       .Hidden();
}

void BuildTopBar(WordRegion& region) {
    region.m_BackBtn = skin::BackButton(region, "BackBtn");
    region.m_WordOnlineBtn =
        skin::SymbolButton(region, "WordOnlineBtn", "import_contacts").At(kTopLeft, 206, -skin::kTopBarInset);
    region.m_Level = skin::Label(region, "LevelText", skin::kTitle).Size(380, 80).At(kTop, 0, -skin::kTopBarInset);
    region.m_MoneyBtn = MakeMoneyButton(region, "MoneyButton").Tagged("MoneyPanel");
}

// Needs the board parts to be finished: it dereferences the bonus word button and copies the
// preview reference.
void BuildGuides(WordRegion& region) {
    auto& guide = *Make<GuideCrossModeController>(region, "GuideController").Stretch();
    guide.SlidePanLetterGuidePrefab = BuildGuideSlidePanLetter;
    guide.BonusLimitGuidePrefab = BuildBonusLimitGuide;
    guide.ExtralWordBtn = region.m_ExtraWordBtn->GetNode();
    guide.TipPreview = region.m_TextPreview;
}

}  // namespace

// The region is also passed as the parent, so the board parts become direct children of the canvas
// node. The completion panel is built after the top bar because it takes the three top bar buttons
// as arguments.
void BuildCrossGameScene(Node& root) {
    WordRegion& region = *Make<Canvas>(root, "Canvas").With<WordRegion>();
    BuildBoardParts(region, region);
    BuildTopBar(region);
    region.m_CompletePanel =
        MakeGameCompletePanel(region, "CompletePanel", region.m_BackBtn, region.m_WordOnlineBtn, region.m_MoneyBtn);
    BuildGuides(region);
}

// Sibling order follows the order of these calls, with the effect and fly groups last. Moving a
// call can change what covers what, or read a field that is still empty.
void BuildBoardParts(WordRegionBase& region, const NodeRef& parent) {
    LineDrawer& drawer = *Make<LineDrawer>(parent, "LineDrawer");
    BuildBoard(region, parent);
    BuildWheel(region, drawer, parent);
    BuildSideButtons(region, parent);
    // Wired here rather than in BuildWheel, because the shuffle button does not exist until the
    // side buttons are built.
    region.m_Pan->m_ShuffleBtn = region.m_ShuffleBtn;
    BuildCustomSelection(region, parent);
    region.m_EffectParent = Group(parent, "EffectParent").Stretch();
    // Letters on their way to the board or the bonus button fly inside this group, 15 units below
    // the top of the wheel area. The praise banner also takes its position from it.
    region.m_TextFlyParent = Group(parent, "TextFlyParent").At(kBottom, 0, kWheelAreaY + kWheelAreaHeight - 15);

    // These are builder functions stored as templates: nothing is created until a prop is used or
    // praise is shown.
    region.m_RandomPropEffect = BuildHintPropEffect;
    region.m_CustomPropEffect = BuildCustomPropEffect;
    region.m_RocketPropEffect = BuildRocketPropEffect;
    region.m_EncouragePrefab = BuildEncourageEffect;
}

// Expects the TextTipPreview component to be on the node already, unlike the letter builders
// below, which add their own component.
void BuildTextTipPreview(Node& root) {
    auto& preview = *root.Get<TextTipPreview>();
    const auto content = Make<CanvasGroup>(root, "Content").Stretch().Hidden();
    preview.m_Content = content;
    const auto bg = skin::Pill(content, "Bg", kWhite).Size(110, 100);
    // Both fields refer to the same pill, once for its size and once for its look.
    preview.m_BgRect = bg;
    preview.m_Bg = bg;
    preview.m_Text = skin::Label(bg, "Text", skin::kTitle.Sized(64).Overflowing()).Stretch(20, 0, 20, 0);
}

// The highlight circle stays hidden until the letter is picked, and it is created before the text
// so that it lies behind it.
void BuildPanLetter(Node& root) {
    auto& letter = root.Add<PanLetter>();
    Placed(root).Size(150);
    letter.m_TextBackground = Make<Image>(root, "TextBackground", Sprite::Circle()).Size(150).Hidden();
    letter.m_Text = skin::Label(root, "Text", skin::kHeading.Sized(118).Overflowing()).Size(150);
}

void BuildFlyLetter(Node& root) {
    auto& letter = root.Add<FlyLetter>();
    // Its own canvas gives a flying letter an explicit sorting place, so its layering does not
    // depend on the group it flies in.
    root.Add<Canvas>(SortLayer::UI, 17);
    letter.m_canvasGroup = root.Add<CanvasGroup>();
    Placed(root).Size(120);
    letter.m_TextBackground = Make<Image>(root, "TextBackground", Sprite::Rounded(30)).Stretch();
    letter.m_Text = skin::Label(root, "Text", skin::kTitle.Sized(84).Overflowing()).Stretch();
}

}  // namespace lumi
