/*
 * Builds the praise banner from sparks, a shadow, a rim, the coloured banner, a gloss and the
 * text, and hands `EncourageEffect` the parts it changes.
 */
#include "frame/effects/EncourageEffect.h"

#include "skin/Effects.h"

namespace lumi {

void BuildEncourageEffect(Node& root) {
    auto& effect = root.Add<EncourageEffect>();
    // Sits on the root, so that one alpha fades all the layers together.
    effect.CanvasGroup = root.Add<CanvasGroup>();
    root.SetSizeDelta({470, 92});
    // The order is what `bannerNumber` refers to: 1 is coral and 5 the last colour. Putting a new
    // colour anywhere but at the end renumbers those after it.
    for (Color color : {skin::kCoral, skin::kTeal, skin::kGreen, Color::Hex(0x8a4fd8), Color::Hex(0xdd6b12)}) {
        effect.BannerSpriteList.push_back(Sprite::Circle().Tinted(color));
    }

    for (Vector2 end : {kLeft, kRight}) {
        skin::SparkleBurst(root, "Sparks", 130, skin::Starts::OnShow).At(end, 0, 0);
    }
    Make<Image>(root, "Shadow", Sprite::Rounded(Sprite::kFullyRound, 26), skin::kTextShadow)
        .Stretch(-18, -10, -18, -26);
    Make<Image>(root, "Rim", Sprite::Circle(), skin::kGold).Stretch(-5);
    // Needs the list filled above; the first sprite only stands in until `ShowEffect` chooses one.
    effect.BannerImage = Make<Image>(root, "BannerImage", effect.BannerSpriteList.front()).Stretch();
    Make<Image>(root, "Gloss", Sprite::Circle(), kWhite.WithAlpha(0.18f)).Stretch(24, 7, 24, 50);
    effect.EncourageText = Make<Text>(root, "EncourageText", "", skin::kTitle.Sized(50)).Stretch(36, 0, 36, 0);
}

}  // namespace lumi
