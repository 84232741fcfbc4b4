/*
 * Builds the tappable pieces in layers: `Pressable` gives the touch area and press effect, and the
 * other builders put faces, icons and texts into it. The children's names are the link to later
 * changes, since `ShowTab`, `CaptionOf` and `Recolor` find "Face", "Lip" and "Text" by name.
 * Renaming a child in a builder therefore means changing these lookups as well.
 */
#include "frame/widgets/Buttons.h"

#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi::skin {
namespace {

Placed<lumi::Button> GlassDisc(const NodeRef& parent, std::string name, float size) {
    const auto button = Pressable(parent, std::move(name), Vector2(size));
    Pill(button, "Face", kGlass).Stretch();
    Border(button, "Rim", kWhite.WithAlpha(0.6f), Sprite::kFullyRound, 3);
    return button;
}

// The child must exist and carry an `Image`, as the result is a plain reference.
Image& ImageOf(const NodeRef& piece, std::string_view child) {
    return *Ref<Image>(Ref<Node>(piece->Find(child))->Get<Image>());
}

}  // namespace

Placed<lumi::Button> Pressable(const NodeRef& parent, std::string name, Vector2 size) {
    const auto button = TapArea(parent, std::move(name), size);
    button.With<ButtonTouchEffect>();
    return button;
}

Placed<lumi::Button> Button(const NodeRef& parent, std::string name, std::string text, Color color, Vector2 size) {
    const auto button = Pressable(parent, std::move(name), size);
    PillFace(button, std::move(text), color, size);
    return button;
}

Placed<lumi::Button> IconButton(const NodeRef& parent, std::string name, std::string_view icon, std::string text,
                                Color color, Vector2 size) {
    const auto button = Button(parent, std::move(name), std::move(text), color, size);
    Icon(button, "Icon", icon, size.y * 0.66f).At(kLeft, size.y * 0.62f, 0);
    // The caption starts one button height from the left, which keeps it clear of the icon. At the
    // default height of 128 the icon measures about 84 and the text begins at 128.
    CaptionOf(button)->GetNode().SetOffsetMin({size.y, 8});
    return button;
}

Placed<lumi::Button> RoundButton(const NodeRef& parent, std::string name, std::string_view icon, std::string caption,
                                 float size) {
    const auto button = GlassDisc(parent, std::move(name), size);
    Icon(button, "Icon", icon, size * 0.62f);
    // Without a caption there is no "Text" child, so `CaptionOf` has nothing to find on such a
    // button.
    if (caption.empty()) return button;
    const auto plate = Pill(button, "Plate", kGlass).At(kBottom, 0, -30);
    const auto label = Label(button, "Text", kLight.Sized(30), std::move(caption)).At(kBottom, 0, -30);
    // The plate is made before the label but can only be sized after it, because its width follows
    // the text. A text 100 wide gives both a width of 132, which is 16 to spare on each side.
    plate.Size(label->PreferredSize().x + 32, 46);
    label.Size(label->PreferredSize().x + 32, 46);
    return button;
}

Placed<lumi::Button> SymbolButton(const NodeRef& parent, std::string name, std::string_view symbol, float size) {
    const auto button = GlassDisc(parent, std::move(name), size);
    Symbol(button, "Icon", symbol, size * 0.58f);
    return button;
}

Placed<lumi::Button> BackButton(const NodeRef& parent, std::string name) {
    // Offsets count upward, so the negative one moves the button down from the top edge.
    return SymbolButton(parent, std::move(name), "arrow_back").At(kTopLeft, kTopBarInset, -kTopBarInset);
}

Placed<lumi::Button> CloseButton(const NodeRef& parent, std::string name) {
    const auto button = Pressable(parent, std::move(name), {96, 96}).At(kTopRight, -38, -38);
    CrossFace(button);
    return button;
}

Placed<lumi::Button> Tab(const NodeRef& parent, std::string name, std::string text, Vector2 size) {
    const auto tab = Pressable(parent, std::move(name), size);
    Pill(tab, "Face", kGlass).Stretch();
    Label(tab, "Text", kLight.Sized(40), std::move(text)).Stretch(24, 8, 24, 8);
    return tab;
}

// Works on pieces that have both a "Face" image and a "Text" child, as `Tab` builds them.
void ShowTab(const NodeRef& tab, bool chosen) {
    ImageOf(tab, "Face").SetColor(chosen ? kCream : kGlass);
    Text& caption = *CaptionOf(tab);
    // The glass of an unchosen tab lets the picture through.
    caption.SetStyle(chosen ? LettersOn(caption.Style(), kCream) : LettersOnPicture(caption.Style()));
}

Ref<Text> CaptionOf(const NodeRef& piece) {
    return Ref<Node>(piece->Find("Text"))->Get<Text>();
}

// Face and lip are both required and take their colours from the same value, so they keep
// matching. The caption is optional, and its letters are styled anew to suit the new colour.
void Recolor(const NodeRef& piece, Color color) {
    ImageOf(piece, "Face").SetColor(color);
    ImageOf(piece, "Lip").SetColor(color.Shaded(kLipShade));
    if (Node* caption = piece->Find("Text"); caption && caption->Get<Text>()) {
        Text& text = *caption->Get<Text>();
        text.SetStyle(GlossLetters(text.Style(), color));
    }
}

}  // namespace lumi::skin
