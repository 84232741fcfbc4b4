#include "art/Canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lumi::content {
namespace {

std::string StopTag(float offset, Colour colour) {
    return fmt::format(R"(<stop offset="{:.4f}" stop-color="{}" stop-opacity="{:.3f}"/>)", offset, Hex(colour),
                       colour.a);
}

}  // namespace

void Canvas::Fill(const Path& path, Colour colour) {
    m_Svg += fmt::format(R"(<path d="{}" fill="{}" opacity="{:.3f}"/>)", path.Data(), Hex(colour), colour.a);
}

void Canvas::Fill(const Path& path, const std::vector<Stop>& stops) {
    const float top = stops.front().y;
    const float bottom = stops.back().y;
    m_Svg += fmt::format(R"(<linearGradient id="g{}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{}" y2="{}">)",
                         ++m_Gradients, top, bottom);
    for (const Stop& stop : stops) m_Svg += StopTag((stop.y - top) / (bottom - top), stop.colour);
    m_Svg += fmt::format(R"svg(</linearGradient><path d="{}" fill="url(#g{})"/>)svg", path.Data(), m_Gradients);
}

void Canvas::Wash(const std::vector<Stop>& stops) {
    Fill(Path().Box({0, std::floor(stops.front().y)}, {kWidth, std::ceil(stops.back().y)}), stops);
}

void Canvas::Glow(Point centre, Point radii, Colour colour) {
    constexpr int kSteps = 8;
    m_Svg +=
        fmt::format(R"(<radialGradient id="g{}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100">)", ++m_Gradients);
    for (int step = 0; step <= kSteps; ++step) {
        const float offset = static_cast<float>(step) / kSteps;
        m_Svg += StopTag(offset, Faded(colour, colour.a * std::pow(1 - offset * offset, 3.f)));
    }
    m_Svg +=
        fmt::format(R"svg(</radialGradient><circle r="100" transform="matrix({} 0 0 {} {} {})" fill="url(#g{})"/>)svg",
                    radii.x / 100, radii.y / 100, centre.x, centre.y, m_Gradients);
}

void Canvas::Landmark(std::string_view name, Point foot, float scale, float nearness) {
    const Colour kBrick{0.87f, 0.27f, 0.27f, 1};
    const Colour ground = palette.Land(nearness);
    const float veil = (palette.hour == Hour::Night ? 0.55f : 0.45f) * (1 - nearness) + 0.05f;
    const auto lit = [&](Colour colour) { return Hex(Mix(colour, ground, veil)); };
    const Drawings::Variables colours{{"ground", Hex(ground)},       {"dark", lit(palette.near)},
                                      {"wall", lit(palette.Snow())}, {"snow", Hex(palette.Snow())},
                                      {"brick", lit(kBrick)},        {"accent", lit(palette.accent)},
                                      {"lamp", Hex(kLamplight)}};
    m_Svg += fmt::format(R"svg(<g transform="translate({} {}) scale({})">{}</g>)svg", foot.x, foot.y, scale,
                         m_Drawings.Content(fmt::format("landmarks/{}.svg", name), colours));
}

void Canvas::Reflect(float shore, Colour water) {
    Picture& picture = Develop();
    const int first = static_cast<int>(shore);
    for (int y = first; y < picture.Height(); ++y) {
        const auto depth = static_cast<float>(y - first);
        // Ripples grow longer and taller towards the viewer.
        const float phase = std::sqrt(depth) * 9;
        const int sway = static_cast<int>((std::sin(phase) + 0.7f * std::sin(phase * 0.37f)) * (3 + depth * 0.022f));
        const float murk = std::min(0.24f + depth / 1500, 0.85f);
        const float glint = 0.45f + 0.3f * std::sin(phase);
        const int mirrored = 2 * first - y - 1;
        for (int x = 0; x < picture.Width(); ++x) {
            const glm::vec3 seen = (picture.At(x + sway - 1, mirrored) + picture.At(x + sway + 1, mirrored)) / 2.f;
            // The brightest things keep their light, or the sun would lie on the water as a grey disc.
            const float shine = glm::smoothstep(0.8f, 0.97f, (seen.r + seen.g) / 2) * glint;
            picture.Set(x, y, glm::mix(seen, glm::vec3(water), murk * (1 - shine)));
        }
    }
}

Picture& Canvas::Develop() {
    if (m_Svg.empty() && m_Picture) return *m_Picture;
    Picture layer = Picture::FromSvg(fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", kWidth, kHeight, m_Svg));
    m_Svg.clear();
    if (m_Picture) {
        m_Picture->Overlay(layer);
    } else {
        m_Picture = std::move(layer);
    }
    return *m_Picture;
}

}  // namespace lumi::content
