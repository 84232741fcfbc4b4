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

constexpr Vector2 kCardSize{290, 400};
constexpr float kCardGap = 330;

/// Face up a cream card with the prize, or the secret face; face down the patterned back with a video pill.
Ref<DailyRewardBoxCell> MakeCard(const NodeRef& parent, int index) {
    const auto card = Make<CanvasGroup>(parent, "Card" + std::to_string(index + 1)).Size(kCardSize.x, kCardSize.y);
    DailyRewardBoxCell& cell = card->GetNode().Add<DailyRewardBoxCell>();
    cell.m_CanvasGroup = card;

    const auto front = skin::Card(card, "ZMPanel", skin::kCream, 36).Stretch();
    cell.ZMPanel = front;
    skin::Border(front, "Rim", skin::kAmber, 36, 8);
    const auto content = Group(front, "ZMContent").Stretch();
    cell.ZMContent = content;
    skin::Halo(content, "Halo", 300, skin::kGold.WithAlpha(0.6f)).At(0, 40);
    cell.IconImage = skin::Icon(content, "IconImage", "coins", 170).At(0, 40);
    cell.NumText = skin::Label(content, "NumText", skin::kHeading.Sized(64)).Size(240, 80).At(0, -120);
    const auto secret = skin::Card(front, "ZMSecret", skin::kAmber, 30).Stretch(14);
    cell.ZMSecret = secret;
    skin::Label(secret, "Mark", skin::kDisplay.Sized(170), "?").Size(200, 200).At(0, 20);
    skin::Label(secret, "Note", skin::kCaption.Sized(34), "SECRET").Size(240, 50).At(0, -130);
    cell.MoneySprite = skin::IconSprite("coins");
    cell.RandomHintSprite = skin::IconSprite("hint");
    cell.CustomHintSprite = skin::IconSprite("bullseye");
    cell.RocketHintSprite = skin::IconSprite("rocket");

    const auto back = skin::Icon(card, "BMPanel", "card_back", 0).Stretch().Hidden();
    cell.BMPanel = back;
    cell.BMBtn = back.With<Button>();
    back->SetRaycastTarget(true);
    const auto watch = skin::Pill(card, "WatchAds", skin::kGreen).Size(200, 84).At(kBottom, 0, 60).Hidden();
    cell.WatchAds = watch;
    cell.WatchAdsBtn = watch.With<Button>();
    watch->SetRaycastTarget(true);
    cell.NoLoadAd = skin::Icon(watch, "NoLoadAd", "video", 70);
    cell.LoadAd = skin::Spinner(watch, "LoadAd", 64).Hidden();
    return cell;
}

}  // namespace

void BuildDailyRewardBoxPanel(Node& root) {
    auto& panel = root.Add<DailyRewardBoxPanel>();
    const auto content = skin::Overlay(panel);
    panel.EscapeType = WindowEscapeType::None;
    panel.BackgroundBtn = skin::TapArea(content, "BackgroundBtn").Stretch();
    panel.BackgroundBtn->GetNode().Add<TouchArea>();

    skin::Ribbon(content, "Title", "Lucky Cards", skin::kAmber).Size(560, 116).At(0, 620);
    const auto tip1 = skin::Label(content, "TipPanel1", skin::kLight.Sized(40), "Watch a short video to open a card")
                          .Size(900, 60)
                          .At(0, 500);
    panel.TipPanel1 = tip1;
    panel.TipBtn = skin::SymbolButton(content, "TipBtn", "help", 96).At(kTopRight, -90, -190);
    const auto tip2 = skin::Popup(content, "TipPanel2", {820, 200}).At(0, 410).Hidden();
    panel.TipPanel2 = tip2;
    skin::Label(
        tip2, "Text", skin::kBody.Sized(38),
        "Three cards, each with a prize. Every card opens for one short video, and the secret card hides coins.")
        .Size(760, 170);

    panel.RewardCG = Group(content, "RewardCG").At(0, 120);
    const auto gift = Group(content, "GiftObj").Size(260);
    panel.GiftObj = gift;
    panel.GiftLightParticle = skin::Flash(gift, "GiftLightParticle", 620);
    panel.GiftParticle = skin::SparkleBurst(gift, "GiftParticle", 260);
    skin::Icon(gift, "Box", "gift_box_purple", 260);
    skin::Icon(gift, "Lid", "gift_lid_purple", 260);

    const auto cards = Group(content, "CardGroup").Size(3 * kCardGap, kCardSize.y).At(0, 20);
    panel.CardGroup = cards;
    for (int i = 0; i < 3; ++i) {
        const Ref<DailyRewardBoxCell> card = MakeCard(cards, i);
        card->GetNode().SetAnchoredPosition({kCardGap * static_cast<float>(i - 1), 0});
        panel.CardList.push_back(card);
    }
    panel.CloseBtn = skin::Button(content, "CloseBtn", "CLOSE", skin::kCoral, {400, 128}).At(0, -420).Hidden();
}

void BuildDailyFullStarAwardPanel(Node& root) {
    auto& panel = root.Add<DailyFullStarAwardPanel>();
    const auto body = skin::Dialog(panel, "All Three Stars!", {860, 900});
    // Only the button leaves it, so that the coins are never passed by.
    panel.EscapeType = WindowEscapeType::None;
    const auto stars = Group(body, "Stars").At(0, 190);
    skin::Halo(stars, "Halo", 600, skin::kGold.WithAlpha(0.7f));
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        skin::Icon(stars, "Star", "star", side == 0 ? 230 : 170)
            .At(170 * side, side == 0 ? 20 : -30)
            .Rotated(-14 * side);
    }
    skin::Twinkle(stars, "Twinkle").Size(600, 300);
    skin::Label(body, "Note", skin::kBody, "A perfect day! Here is your prize.").Size(740, 60).At(0, -40);
    const auto prize = Group(body, "Prize").Size(400, 120).At(0, -150);
    panel.CoinIcon = skin::Icon(prize, "CoinIcon", "coin", 100).At(kLeft, 70, 0);
    panel.coinReward = skin::Label(prize, "coinReward", skin::kHeading.Sized(80)).Size(260, 110).At(kLeft, 270, 0);
    panel.ReceiveBtn = skin::Button(body, "ReceiveBtn", "COLLECT").At(0, -320);
    skin::Confetti(root, "Confetti", skin::Starts::OnShow).At(0, 300);
}

}  // namespace lumi
