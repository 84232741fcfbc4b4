/*
 * Reads colours from HTML notation and measures how well two of them contrast.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lumi {

std::optional<Color> Color::Parse(std::string_view html) {
    if ((html.size() != 7 && html.size() != 9) || html.front() != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = html.data() + html.size();
    // Stopping short of the end means a character that is no hexadecimal digit, as in "#12345g".
    if (std::from_chars(html.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff000080" gives red with an alpha of 128 / 255, about 0.5.
    return html.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.0f);
}

float RelativeLuminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastRatio(Color one, Color other) {
    const float a = RelativeLuminance(one) + 0.05f;
    const float b = RelativeLuminance(other) + 0.05f;
    // The lighter goes on top, so the order of arguments is irrelevant: white and black give 1.05
    // / 0.05 = 21.
    return std::max(a, b) / std::min(a, b);
}

}  // namespace lumi
