/*
 * Lays out the three coin dialogs. Each builder adds its panel component to the root, builds the
 * widgets and stores them in the panel's references. The panel's own methods then attach the
 * listeners and fill the labels that are made without text here, so a reference must be set before
 * the panel starts.
 */
#include "economy/gifts/CoinGifts.view.h"

#include "economy/gifts/CoinsRewardPanel.h"
#include "economy/gifts/FreeCoinsPanel.h"
#include "economy/gifts/HandselCoinsPanel.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

constexpr TextStyle kPrize = skin::kHeading.Sized(84);

/// The coins on offer, in a halo, at a height of the panel.
Placed<Image> MakeTreasure(const NodeRef& body, std::string name, std::string_view icon, float y) {
    skin::Halo(body, "Halo", 500, skin::kAmber.WithAlpha(0.6f)).At(0, y);
    const auto treasure = skin::Icon(body, std::move(name), icon, 290).At(0, y);
    skin::Twinkle(treasure, "Twinkle").Size(380, 300);
    return treasure;
}

}  // namespace

void BuildFreeCoinsPanel(Node& root) {
    auto& panel = root.Add<FreeCoinsPanel>();
    const auto body = skin::Dialog(panel, "Free Coins", {860, 1040});
    panel.CloseButton = skin::CloseButton(body, "CloseButton");
    panel.CoinImage = MakeTreasure(body, "CoinImage", "coins", 235);
    panel.CoinText = skin::Label(body, "CoinText", kPrize).Size(700, 110).At(0, 15);
    skin::Label(body, "Note", skin::kNote, "Watch a short video to get them").Size(760, 50).At(0, -75);
    panel.WatchButton = skin::IconButton(body, "WatchButton", "video", "WATCH", skin::kGreen, {520, 128}).At(0, -215);
    // The two buttons stand 170 apart and are 128 high, which leaves a gap of 42.
    panel.OffersButton = skin::IconButton(body, "OffersButton", "gift", "OFFERS", skin::kTeal, {520, 128}).At(0, -385);
}

void BuildCoinsRewardPanel(Node& root) {
    auto& panel = root.Add<CoinsRewardPanel>();
    const auto body = skin::Dialog(panel, "REWARD", {860, 840});
    // The title's caption is kept because OnShow may replace "REWARD" with a title from its
    // parameters.
    panel.m_TitleText = skin::CaptionOf(body->Find("Title"));
    panel.m_CoinRect = MakeTreasure(body, "CoinRect", "coins", 130);
    panel.m_NumText = skin::Label(body, "NumText", kPrize).Size(700, 110).At(0, -105);
    panel.m_ClaimBtn = skin::Button(body, "ClaimBtn", "CLAIM").At(0, -280);
}

void BuildHandselCoinsPanel(Node& root) {
    auto& panel = root.Add<HandselCoinsPanel>();
    const auto body = skin::Dialog(panel, "Welcome!", {860, 1000});
    // It never comes again, so only collecting closes it.
    panel.EscapeType = WindowEscapeType::None;
    panel.CoinImage = MakeTreasure(body, "CoinImage", "coin_bag", 215);
    panel.num = skin::Label(body, "num", kPrize).Size(700, 110).At(0, -10);
    panel.des = skin::Label(body, "des", skin::kBody.Sized(44)).Size(760, 130).At(0, -160);
    panel.CollectButton = skin::Button(body, "CollectButton", "COLLECT").At(0, -360);
    // The confetti hangs on the root, not on the dialog's body like the other widgets.
    skin::Confetti(root, "Confetti", skin::Starts::OnShow).At(0, 200);
}

}  // namespace lumi
