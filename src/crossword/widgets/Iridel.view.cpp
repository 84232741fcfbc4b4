/*
 * Builds the points counter from skin pieces and hands the parts that change to the component.
 */
#include "crossword/widgets/Iridel.h"

#include "skin/Effects.h"
#include "skin/Pieces.h"

namespace lumi {

Placed<Iridel> MakeIridel(const NodeRef& parent, std::string name) {
    constexpr float kSide = 2 * Iridel::Radius;
    const auto counter = Make<Iridel>(parent, std::move(name)).Size(kSide);
    const auto body = Group(counter, "Rect").Stretch();
    // The component scales only this node, so whatever should pop and swell with the ring must
    // hang under it.
    counter->m_Rect = body;

    skin::Pill(body, "Face", skin::kGlass).Stretch(14);
    skin::Border(body, "Outer", skin::kGold.WithAlpha(0.3f), Sprite::kFullyRound, 4).Stretch(-6);
    skin::Border(body, "Ring", skin::kGold, Sprite::kFullyRound, 12).Stretch(12);
    Make<Image>(body, "Glow", Sprite::Glow(), skin::kGold.WithAlpha(0.3f)).Size(250).At(0, 105);
    skin::Icon(body, "Icon", "✨", 130).At(0, 105);
    // The lower corners of this box lie about 239 from the centre, just within the face, whose
    // radius is 246.
    counter->m_NumText = skin::Label(body, "NumText", skin::kDisplay.Sized(132)).Size(410, 160).At(0, -42);
    skin::Label(body, "Caption", skin::LettersOnPicture(skin::kCaption.Sized(34), skin::kGold), "POINTS")
        .Size(240, 44)
        .At(0, -150);

    // Starts hidden, as only a count-up with lights switches it on.
    const auto sparks = skin::Twinkle(body, "Particle").Hidden();
    ParticleSettings& settings = sparks->Settings();
    settings.emitter = Emitter::Ring;
    settings.radius = Iridel::Radius - 16;
    settings.direction = {0, 360};
    settings.speed = {20, 90};
    settings.rate = 22;
    counter->m_Particle = sparks;
    return counter;
}

}  // namespace lumi
