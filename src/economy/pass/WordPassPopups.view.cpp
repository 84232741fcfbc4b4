/*
 * Builds the two reward pop-ups of the word pass: a speech bubble that previews a locked cell, and
 * a full-size pop-up for claimed rewards. Both make one line for each of the same four reward
 * types through a shared helper and keep the line nodes in their component, which later switches
 * them on or off to match a reward list. Both are returned inactive, and their own `Show` methods
 * fill and activate them.
 */
#include "data/assets/RewardIcon.h"
#include "economy/pass/WordPassShowGetReward.h"
#include "economy/pass/WordPassShowReward.h"
#include "engine/ui/Layout.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

constexpr float kBubbleWidth = 440;
constexpr float kTail = 22;

/// An icon and its amount, side by side.
Placed<Node> RewardLine(const NodeRef& parent, GameRewardType type, Ref<Text>& text, Vector2 size, float iconSize,
                        const TextStyle& style) {
    const auto line = Group(parent, std::string(NameOf(type))).Size(size.x, size.y);
    // The layout takes the line's size from this element, so it has to agree with the node's own
    // size.
    line.With<LayoutElement>(size);
    // The icon keeps a margin of 16 on its left, and the text starts 20 past its right edge. With
    // an icon of 64 the centre is at 48, the icon spans 16 to 80, and the text begins at 100.
    skin::Icon(line, "Icon", RewardIcon(type), iconSize).At(kLeft, iconSize / 2 + 16, 0);
    text = skin::Label(line, "Text", style.Aligned(kLeft)).Stretch(iconSize + 36, 0, 10, 0);
    return line;
}

}  // namespace

Placed<WordPassShowReward> MakeWordPassShowReward(const NodeRef& parent, std::string name) {
    // Its tail points down at the cell, and its card grows upward with its lines.
    const auto bubble = Make<WordPassShowReward>(parent, std::move(name)).Size(kBubbleWidth, 10).Pivot({0.5f, 0});
    // The bubble animates its own node. With the pivot at the bottom centre, it grows out of the
    // cell it points at and shrinks back into it.
    bubble->m_Rect = bubble;
    // Turned by 45 degrees, the square reaches about 34 each way from its centre, which is 14
    // above the bubble's foot. Its upper half therefore overlaps the card, which begins at 22, and
    // the lower corner is left as the tail.
    skin::Card(bubble, "Tail", skin::kCream, 8).Size(48).At(kBottom, 0, kTail - 8).Rotated(45);
    // The height of 100 is a starting value, since the layout fits the height to the lines. A
    // title over two reward lines comes to 20 + 52 + 6 + 76 + 6 + 76 + 24 = 260.
    const auto card = Make<VerticalLayout>(bubble, "Card",
                                           LineOptions{.spacing = 6,
                                                       .padding = {.left = 20, .top = 20, .right = 20, .bottom = 24},
                                                       .alignment = kTop,
                                                       .fit = FitSize::Height})
                          .Size(kBubbleWidth, 100)
                          .Pivot({0.5f, 0})
                          .At(kBottom, 0, kTail);
    const auto shadow =
        Make<Image>(card, "Shadow", Sprite::Rounded(52, 30), skin::kTextShadow).Stretch(-20, -14, -20, -28);
    // The shadow and the face are children of the layout's node but must stretch over the whole
    // card. Were they not ignored, they would be stacked as lines and add to its height.
    shadow.With<LayoutElement>()->SetIgnored(true);
    const auto face = skin::Card(card, "Face", skin::kCream).Stretch();
    face.With<LayoutElement>()->SetIgnored(true);

    const auto title = skin::Label(card, "TitleText", skin::kNote.Sized(36)).Size(400, 52);
    title.With<LayoutElement>(Vector2{400, 52});
    bubble->m_TitleText = title;
    const Vector2 lineSize{400, 76};
    const TextStyle amount = skin::kAmount.Sized(40);
    bubble->m_Coin = RewardLine(card, GameRewardType::Coin, bubble->m_CoinText, lineSize, 64, amount);
    bubble->m_Hint = RewardLine(card, GameRewardType::Hint, bubble->m_HintText, lineSize, 64, amount);
    bubble->m_Bullseye = RewardLine(card, GameRewardType::Bullseye, bubble->m_BullseyeText, lineSize, 64, amount);
    bubble->m_Rocket = RewardLine(card, GameRewardType::Rocket, bubble->m_RocketText, lineSize, 64, amount);
    // The button sits in a group of its own, so that switching `m_BuyObj` off removes the button
    // together with the space reserved for it.
    const auto buy = Group(card, "BuyObj").Size(400, 136);
    buy.With<LayoutElement>(Vector2{400, 136});
    bubble->m_BuyObj = buy;
    bubble->m_BuyBtn = skin::IconButton(buy, "BuyBtn", "crown", "GET PASS", skin::kAmber, {380, 120});

    bubble.GetNode().SetActive(false);
    return bubble;
}

Placed<WordPassShowGetReward> MakeWordPassShowGetReward(const NodeRef& parent, std::string name) {
    const auto popup = Make<WordPassShowGetReward>(parent, std::move(name)).Stretch();
    // It starts fully clear; `Show` and the collect handler fade its alpha.
    popup->m_BgImage = skin::Dimmer(popup, "BgImage", kBlack.WithAlpha(0));
    const auto card = skin::Panel(popup, "Rect").Size(880, 760);
    popup->m_Rect = card;
    skin::Ribbon(card, "Title", "REWARD", skin::kAmber).Size(420, 104).At(kTop, 0, 0);
    skin::Halo(card, "Halo", 640, skin::kAmber.WithAlpha(0.45f)).At(0, 40);

    const auto content = Group(card, "RewardContent").Size(840, 420).At(0, 40);
    popup->m_RewardContent = content;
    // One column is the starting state, and `Show` chooses again for each list. The sizes suit
    // both cases: two columns take 410 + 20 + 410 = 840, the full width, and three rows take 3 *
    // 120 + 2 * 16 = 392 of the 420 in height.
    popup->m_GroupLayoutGroup =
        content.With<GridLayout>(GridOptions{.cellSize = {410, 120}, .spacing = {20, 16}, .columns = 1});
    // `RewardLine` must hand its text to someone, but this pop-up finds the text among the line's
    // children when it shows, so the reference is dropped.
    Ref<Text> unused;
    const Vector2 size{410, 120};
    const TextStyle amount = skin::kHeading.Sized(48);
    popup->m_Coin = RewardLine(content, GameRewardType::Coin, unused, size, 100, amount);
    popup->m_Hint = RewardLine(content, GameRewardType::Hint, unused, size, 100, amount);
    popup->m_Bullseye = RewardLine(content, GameRewardType::Bullseye, unused, size, 100, amount);
    popup->m_Rocket = RewardLine(content, GameRewardType::Rocket, unused, size, 100, amount);
    popup->m_CollectBtn = skin::Button(card, "CollectBtn", "COLLECT").At(kBottom, 0, 110);

    popup.GetNode().SetActive(false);
    return popup;
}

}  // namespace lumi
