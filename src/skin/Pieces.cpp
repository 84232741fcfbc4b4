/*
 * Composes visible parts from a few primitives: images, many of them of generated shapes, text,
 * and bare groups that hold them. Layers are made from back to front, so the order of the calls
 * decides what covers what. Letter styles on known colours are settled by measured contrast, and
 * one shine constant serves both the drawing of a gloss and that measurement, so the two must
 * change together.
 */
#include "skin/Pieces.h"

#include "engine/motion/Tweens.h"

namespace lumi::skin {
namespace {

constexpr float kPanelRadius = 48;
constexpr float kSpinTime = 1.5f;
constexpr int kSpinnerDots = 8;
/// How well letters must read on their ground, and large heavy type, which reads at less.
constexpr float kReadableContrast = 4.5f;
constexpr float kLargeContrast = 3;
constexpr float kLargeType = 48;
/// The gloss's shine: white at this share over the face.
constexpr float kShine = 0.16f;
/// An edge that still shows round the small letters of a word search, as a share of their size.
constexpr float kLettersEdge = 0.1f;

}  // namespace

Placed<Text> Label(const NodeRef& parent, std::string name, const TextStyle& style, std::string text) {
    return Make<Text>(parent, std::move(name), std::move(text), style).Size(900, style.size * style.lineSpacing);
}

float ReadableContrast(const TextStyle& style) {
    // Size alone is not enough: type of 60 in a medium weight still needs 4.5:1.
    return style.weight == FontWeight::Heavy && style.size >= kLargeType ? kLargeContrast : kReadableContrast;
}

TextStyle LettersOn(const TextStyle& style, Color ground) {
    // A shadow would only blur dark letters.
    if (ContrastRatio(ground, kInk) >= kReadableContrast) return style.Colored(kInk).Edged(kClear).Shadowed(kClear);
    return LettersOnPicture(style);
}

TextStyle LettersOn(const TextStyle& style, Color ground, Color letters) {
    if (ContrastRatio(ground, letters) >= ReadableContrast(style)) return style.Colored(letters).Edged(kClear);
    // Takes whichever of ink and white contrasts more with the letters: white letters get ink, ink
    // letters get white.
    const Color edge = ContrastRatio(letters, kInk) >= ContrastRatio(letters, kWhite) ? kInk : kWhite;
    return style.Colored(letters).Edged(edge, kLettersEdge);
}

TextStyle LettersOnPicture(const TextStyle& style, Color letters) {
    return style.Colored(letters).Edged(kInk, kLettersEdge);
}

Sprite IconSprite(std::string_view icon) {
    // An emoji in UTF-8 begins with a byte of 0x80 or more, an ASCII name does not. The cast
    // matters where char is signed: such a byte would be negative there and fail the test.
    const bool isEmoji = !icon.empty() && static_cast<unsigned char>(icon.front()) >= 0x80;
    return isEmoji ? Sprite::Emoji(icon) : Sprite::Load("Textures/icons/" + std::string(icon));
}

Placed<Image> Icon(const NodeRef& parent, std::string name, std::string_view icon, float size) {
    return Make<Image>(parent, std::move(name), IconSprite(icon)).Size(size);
}

Placed<Image> Symbol(const NodeRef& parent, std::string name, std::string_view symbol, float size, Color color) {
    return Make<Image>(parent, std::move(name), Sprite::Symbol(symbol), color).Size(size);
}

Placed<Image> Card(const NodeRef& parent, std::string name, Color color, float radius) {
    return Make<Image>(parent, std::move(name), Sprite::Rounded(radius), color);
}

Placed<Image> Pill(const NodeRef& parent, std::string name, Color color) {
    return Make<Image>(parent, std::move(name), Sprite::Circle(), color);
}

Placed<Image> Border(const NodeRef& parent, std::string name, Color color, float radius, float width) {
    return Make<Image>(parent, std::move(name), Sprite::Outline(radius, width), color).Stretch();
}

Placed<Node> Panel(const NodeRef& parent, std::string name, Color color) {
    const auto panel = Group(parent, std::move(name));
    Node& lip = Card(panel, "Lip", color * Color::Hex(0xdccfb4), kPanelRadius).GetNode();
    lip.SetAnchors(kBottomLeft, kBottomRight);
    // Runs from 10 below the panel to 96 above its bottom edge, tall enough for the corners to
    // keep their full radius. The face, made next, hides most of it.
    lip.SetOffsets({0, -kLip}, {0, 2 * kPanelRadius});
    Card(panel, "Face", color, kPanelRadius).Stretch();
    return panel;
}

void Gloss(const NodeRef& parent, Color color) {
    Pill(parent, "Lip", color.Shaded(kLipShade)).Stretch(0, kLip, 0, -kLip);
    Pill(parent, "Face", color).Stretch();
    Node& shine = Pill(parent, "Shine", kWhite.WithAlpha(kShine)).GetNode();
    // Anchors are shares of the height from the bottom: on a pill 100 high the shine runs from 56
    // to 93.
    shine.SetAnchors({0, 0.56f}, {1, 0.93f});
    shine.SetOffsets({34, 0}, {-34, 0});
}

Color GlossShine(Color color) {
    // The mix that the shine makes over an opaque face: a channel at 0.5 becomes 0.5 * 0.84 + 0.16
    // = 0.58.
    return color * (1 - kShine) + kWhite * kShine;
}

TextStyle GlossLetters(const TextStyle& style, Color color) {
    // White as a rule, ink on a face as light as amber.
    const Color letters = ContrastRatio(color, kWhite) < kLargeContrast ? kInk : kWhite;
    // The face picks the colour, the shine decides on an edge: white on teal reaches about 4.9:1
    // on the face but 3.7:1 on the shine, so type that is not large and heavy is edged in ink.
    return LettersOn(style, GlossShine(color), letters);
}

Placed<Node> Ribbon(const NodeRef& parent, std::string name, std::string title, Color color) {
    const auto ribbon = Group(parent, std::move(name)).Size(600, 120);
    Gloss(ribbon, color);
    Label(ribbon, "Text", GlossLetters(kLight.Sized(54), color), std::move(title)).Stretch(40, 10, 40, 10);
    return ribbon;
}

Placed<Image> Badge(const NodeRef& parent, std::string name) {
    const auto badge = Pill(parent, std::move(name), kWhite).Size(42).At(kTopRight, -18, -18);
    Pill(badge, "Dot", kCoral).Stretch(4);
    return badge;
}

Placed<Image> Tick(const NodeRef& parent, std::string name, float size) {
    const auto disc = Pill(parent, std::move(name), kGreen).Size(size);
    Symbol(disc, "Symbol", "check", size * 0.72f);
    return disc;
}

Placed<Slider> ProgressBar(const NodeRef& parent, std::string name, float maxValue, Color fill, Color track) {
    const auto bar = Pill(parent, std::move(name), track).Size(600, 44).With<Slider>(maxValue);
    // The inset leaves 5 of track round even a full bar: 590 by 34 within 600 by 44.
    bar->m_Fill = Pill(Group(bar, "FillArea").Stretch(5), "Fill", fill).Stretch();
    return bar;
}

Placed<Node> Spinner(const NodeRef& parent, std::string name, float size, Color color) {
    const auto spinner = Group(parent, std::move(name)).Size(size);
    for (int i = 0; i < kSpinnerDots; ++i) {
        // Runs from 0 to 7/8, so the last dot stops short of the first. At size 140 the dots
        // shrink from 28 to about 18 while their alpha falls from 1 to about 0.26.
        const float share = static_cast<float>(i) / kSpinnerDots;
        const Vector2 place = DirectionAt(360 * share) * size * 0.4f;
        Pill(spinner, "Dot", color.WithAlpha(1 - 0.85f * share))
            .Size(size * (0.2f - 0.08f * share))
            .At(place.x, place.y);
    }
    // A full turn ends where it began and linear easing keeps the speed even, so the loop shows no
    // seam. It goes on turning while game time is stopped.
    RotateTo(spinner, -360, kSpinTime).SetEase(Ease::Linear).SetLoops(kForever).IgnoreTimeScale();
    return spinner;
}

Placed<Node> Popup(const NodeRef& parent, std::string name, Vector2 size) {
    // Dividing by the height keeps the pivot 22 below the box, by the tail, however tall it is: a
    // height of 220 gives -0.1. The height must not be zero.
    const auto popup = Group(parent, std::move(name)).Size(size.x, size.y).Pivot({0.5f, -22 / size.y});
    Make<Image>(popup, "Shadow", Sprite::Rounded(52, 30), kTextShadow).Stretch(-20, -14, -20, -28);
    Card(popup, "Tail", kCream, 8).Size(48).At(kBottom, 0, 6).Rotated(45);
    Card(popup, "Face", kCream).Stretch();
    return popup;
}

Placed<Image> Dimmer(const NodeRef& parent, std::string name, Color color) {
    const auto dimmer = Make<Image>(parent, std::move(name), Sprite(), color).Stretch();
    dimmer->SetRaycastTarget(true);
    return dimmer;
}

Placed<Image> Landscape(const NodeRef& parent, std::string name, std::string_view path) {
    const auto landscape = Make<Image>(parent, std::move(name), Sprite::Load(path)).Stretch();
    // Stretching sizes the node; this sizes the picture in it, so no bare strip shows where their
    // shapes differ.
    landscape->SetFit(Image::Fit::Cover);
    return landscape;
}

}  // namespace lumi::skin
