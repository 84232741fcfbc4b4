/*
 * Builds a landscape layer from its path: a picture that covers the node, and a particle system
 * whose settings depend on the path. `LandscapeTemplate` checks that the picture exists and
 * returns a builder, which does the work when it is instantiated. The particle settings form a
 * chain, `Leaves` from `Snow` from `Motes`, so a change to an earlier one reaches the later ones
 * wherever they do not override it.
 */
#include "frame/background/EffectLayerHepler.h"

#include "engine/scene/Placed.h"
#include "engine/ui/ParticleSystem.h"
#include "skin/Theme.h"

namespace lumi {
namespace {

ParticleSettings Motes() {
    return {.colors = {kWhite.WithAlpha(0.55f), skin::kGold.WithAlpha(0.7f)},
            .rate = 3,
            .emitter = Emitter::Box,
            .lifetime = {5, 8},
            .speed = {8, 26},
            .direction = {60, 120},
            .sway = 14,
            .size = {12, 30},
            .fadeIn = 0.35f,
            .fadeOut = 0.45f,
            .prewarm = true};
}

ParticleSettings Snow() {
    ParticleSettings snow = Motes();
    snow.sprite = Sprite::Rounded(Sprite::kFullyRound, 4);
    snow.colors = {kWhite.WithAlpha(0.8f), kWhite.WithAlpha(0.5f)};
    snow.rate = 8;
    snow.speed = {35, 80};
    snow.direction = {250, 275};
    snow.size = {7, 16};
    return snow;
}

ParticleSettings Leaves(Color light, Color dark) {
    ParticleSettings leaves = Snow();
    leaves.sprite = Sprite::Circle();
    leaves.colors = {light, dark};
    leaves.rate = 2.5f;
    leaves.sway = 36;
    leaves.size = {16, 26};
    leaves.aspect = 0.55f;
    leaves.rotation = {0, 360};
    leaves.spin = {-70, 70};
    return leaves;
}

// Compares whole paths, so "home/home_11" is not taken for "home/home_1" and gets motes, like each
// path not listed.
ParticleSettings WeatherOf(const std::string& layerPath) {
    if (layerPath == "home/home_12" || layerPath == "home/home_1") return Snow();
    if (layerPath == "home/home_4") return Leaves(Color::Hex(0xffe3ec), Color::Hex(0xffb3cb));
    if (layerPath == "home/home_10") return Leaves(skin::kAmber, Color::Hex(0xd9622b));
    return Motes();
}

}  // namespace

Template LandscapeTemplate(const std::string& layerPath) {
    const std::string picture = "Textures/" + layerPath;
    if (!Sprite::Exists(picture)) return {};
    // Captures by copy, because the builder runs after `layerPath` and `picture` have gone out of
    // scope.
    return [=](Node& root) {
        // "home/home_4" gives "home_4". A path without a slash is kept whole, since `npos` + 1
        // wraps round to 0.
        root.SetName(layerPath.substr(layerPath.find('/') + 1));
        const auto helper = Placed(root).Stretch().With<EffectLayerHepler>();
        helper->m_Tex2DBytesPath = picture;
        helper->m_RawImage = helper.With<Image>();
        helper->m_RawImage->SetFit(Image::Fit::Cover);
        Make<ParticleSystem>(root, "Weather", WeatherOf(layerPath)).Stretch();
    };
}

}  // namespace lumi
