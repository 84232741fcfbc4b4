/*
 * Builds the node trees of two dialogs, the lucky cards and the full-star award, and hands their
 * parts to the panel and cell classes. No taps are wired here; the panels find their buttons,
 * labels and pictures in the fields set below. Parts made later lie over earlier ones, so the
 * order of the calls decides what covers what, and a few nodes are moved afterwards for that
 * reason.
 */
#include "crossword/daily/DailyFullStarAwardPanel.h"
#include "crossword/daily/DailyRewardBoxCell.h"
#include "crossword/daily/DailyRewardBoxPanel.h"
#include "crossword/daily/DailyViews.h"
#include "engine/ui/Canvas.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

constexpr Vector2 kCardSize{270, 380};
// Measured from centre to centre: with cards 270 wide, 30 stays free between neighbours.
constexpr float kCardGap = 300;
/// Where the cards stand on the panel, with room below them for the video buttons that hang from their lower edge.
constexpr float kCardsY = 50;

/// Face up a cream card with the prize, or the secret face; face down the patterned back with a video pill.
Ref<DailyRewardBoxCell> MakeCard(const NodeRef& parent, int index) {
    // Everything on the card hangs under this one CanvasGroup, which the cell keeps as its handle
    // on the whole card.
    const auto card = Make<CanvasGroup>(parent, "Card" + std::to_string(index + 1)).Size(kCardSize.x, kCardSize.y);
    DailyRewardBoxCell& cell = card->GetNode().Add<DailyRewardBoxCell>();
    cell.m_CanvasGroup = card;

    // A new card lies face up: this side is visible, while the back and the video pill are made
    // hidden.
    const auto front = skin::Card(card, "ZMPanel", skin::kCream, 36).Stretch();
    cell.ZMPanel = front;
    skin::Border(front, "Rim", skin::kAmber, 36, 8);
    const auto content = Group(front, "ZMContent").Stretch();
    cell.ZMContent = content;
    skin::Halo(content, "Halo", 300, skin::kGold.WithAlpha(0.6f)).At(0, 40);
    cell.IconImage = skin::Icon(content, "IconImage", "coins", 170).At(0, 40);
    cell.NumText = skin::Label(content, "NumText", skin::kHeading.Sized(64)).Size(240, 80).At(0, -120);
    // The secret face lies over the prize content, as a sibling of it and not a child, so the two
    // can be shown and hidden separately. Its inset of 14 leaves the 8 wide rim in view.
    const auto secret = skin::Card(front, "ZMSecret", skin::kAmber, 30).Stretch(14);
    cell.ZMSecret = secret;
    skin::Label(secret, "Mark", skin::kDisplay.Sized(170), "?").Size(200, 200).At(0, 20);
    skin::Label(secret, "Note", skin::kCaption.Sized(34), "SECRET").Size(240, 50).At(0, -130);
    // The cell gets all four prize pictures because the prize is not known yet; the coins in
    // IconImage are just the starting picture. Note the pairing: RandomHintSprite is the hint and
    // CustomHintSprite the bullseye.
    cell.MoneySprite = skin::IconSprite("coins");
    cell.RandomHintSprite = skin::IconSprite("hint");
    cell.CustomHintSprite = skin::IconSprite("bullseye");
    cell.RocketHintSprite = skin::IconSprite("rocket");

    // The size of 0 does not matter, as Stretch fits the back to the card.
    const auto back = skin::Icon(card, "BMPanel", "card_back", 0).Stretch().Hidden();
    cell.BMPanel = back;
    // The back and the video pill have a button each, and each image must be a raycast target for
    // its button to be hit.
    cell.BMBtn = back.With<Button>();
    back->SetRaycastTarget(true);
    const auto watch =
        skin::Pill(card, "WatchAds", skin::kGreen).Size(200, skin::kTouchSize).At(kBottom, 0, 0).Hidden();
    cell.WatchAds = watch;
    cell.WatchAdsBtn = watch.With<Button>();
    watch->SetRaycastTarget(true);
    // The video icon and the spinner share the middle of the pill, so one has to be hidden while
    // the other shows; it starts with the icon.
    cell.NoLoadAd = skin::Icon(watch, "NoLoadAd", "video", 70);
    cell.LoadAd = skin::Spinner(watch, "LoadAd", 64).Hidden();
    return cell;
}

}  // namespace

void BuildDailyRewardBoxPanel(Node& root) {
    auto& panel = root.Add<DailyRewardBoxPanel>();
    const auto body = skin::Dialog(panel, "Lucky Cards", {960, 1000});
    panel.EscapeType = WindowEscapeType::None;
    // Over the dimmed screen and under the panel: a tap anywhere but on a button puts the help away.
    const auto background = skin::TapArea(panel, "BackgroundBtn").Stretch();
    // Made after the dialog body, the tap area would lie over it and take the taps meant for its
    // buttons, so it is moved down to index 1.
    background->GetNode().SetSiblingIndex(1);
    panel.BackgroundBtn = background;

    panel.TipPanel1 = skin::Label(body, "TipPanel1", skin::kBody, "Watch a short video to open a card")
                          .Size(760, 60)
                          .At(kTop, 0, -130);
    const auto help = skin::Pressable(body, "TipBtn", {96, 96}).At(kTopRight, -84, -84);
    skin::Pill(help, "Face", skin::kTeal).Stretch();
    skin::Symbol(help, "Icon", "help", 60);
    panel.TipBtn = help;
    const auto tip2 = skin::Card(body, "TipPanel2", skin::kNight.WithAlpha(0.94f), 36).Size(860, 200).At(kTop, 0, -232);
    // The help starts out hidden; TipBtn is there to bring it up.
    tip2.Hidden();
    panel.TipPanel2 = tip2;
    skin::Label(
        tip2, "Text", skin::kBody.Sized(38).Colored(kWhite),
        "Three cards, each with a prize. Every card opens for one short video, and the secret card hides coins.")
        .Size(780, 170);

    // An empty group at the same point as the cards. It is made before them and so lies beneath.
    panel.RewardCG = Group(body, "RewardCG").At(0, kCardsY);
    const auto cards = Group(body, "CardGroup").Size(3 * kCardGap, kCardSize.y).At(0, kCardsY);
    panel.CardGroup = cards;
    for (int i = 0; i < 3; ++i) {
        const Ref<DailyRewardBoxCell> card = MakeCard(cards, i);
        // Puts the cards at x = -300, 0 and 300. The outer edges reach 435, inside the 480 that
        // half the dialog offers.
        card->GetNode().SetAnchoredPosition({kCardGap * static_cast<float>(i - 1), 0});
        // The list runs from left to right, so index 0 is the node "Card1".
        panel.CardList.push_back(card);
    }
    // The help shows over the cards.
    tip2->GetNode().SetAsLastSibling();
    // Added after the help was raised, so it comes above the help in the drawing order. It starts
    // hidden.
    panel.CloseBtn = skin::Button(body, "CloseBtn", "CLOSE", skin::kCoral, {400, 128}).At(kBottom, 0, 100).Hidden();

    // The box flies in from the board, over the panel as it grows.
    const auto gift = Group(panel, "GiftObj").Size(260);
    // Hangs from the panel and not from the body, so the body's growth does not scale or move the
    // box.
    panel.GiftObj = gift;
    // The flash and the sparkles come before the box and the lid, which puts the light behind
    // them.
    panel.GiftLightParticle = skin::Flash(gift, "GiftLightParticle", 620);
    panel.GiftParticle = skin::SparkleBurst(gift, "GiftParticle", 260);
    skin::Icon(gift, "Box", "gift_box_purple", 260);
    skin::Icon(gift, "Lid", "gift_lid_purple", 260);
}

void BuildDailyFullStarAwardPanel(Node& root) {
    auto& panel = root.Add<DailyFullStarAwardPanel>();
    const auto body = skin::Dialog(panel, "All Three Stars!", {860, 900});
    // Only the button leaves it, so that the coins are never passed by.
    panel.EscapeType = WindowEscapeType::None;
    const auto stars = Group(body, "Stars").At(0, 190);
    skin::Halo(stars, "Halo", 600, skin::kGold.WithAlpha(0.7f));
    // The middle star comes last to lie over its neighbours: centres 170 apart with half widths of
    // 115 and 85 overlap by 30. The outer two are smaller, sit 50 lower and lean 14 degrees to
    // opposite sides.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        skin::Icon(stars, "Star", "star", side == 0 ? 230 : 170)
            .At(170 * side, side == 0 ? 20 : -30)
            .Rotated(-14 * side);
    }
    skin::Twinkle(stars, "Twinkle").Size(600, 300);
    skin::Label(body, "Note", skin::kBody, "A perfect day! Here is your prize.").Size(740, 60).At(0, -40);
    const auto prize = Group(body, "Prize").Size(400, 120).At(0, -150);
    // Also the starting point of the flying coins: ReceiveClick passes on this icon's position.
    panel.CoinIcon = skin::Icon(prize, "CoinIcon", "coin", 100).At(kLeft, 70, 0);
    // Left without text here; DailyFullStarAwardPanel::Start writes "+ 30" from kCoins.
    panel.coinReward = skin::Label(prize, "coinReward", skin::kHeading.Sized(80)).Size(260, 110).At(kLeft, 270, 0);
    // Start adds its listener through this field without a null test, so the field must be set
    // before Start runs.
    panel.ReceiveBtn = skin::Button(body, "ReceiveBtn", "COLLECT").At(0, -320);
    skin::Confetti(root, "Confetti", skin::Starts::OnShow).At(0, 300);
}

}  // namespace lumi
