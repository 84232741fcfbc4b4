#pragma once

#include <algorithm>
#include <cmath>

#include "engine/draw/Picture.h"

// Measures how well a colour stands out, as the readability guidelines for text count it.

namespace lumi {

/// The relative luminance of a colour, from 0 for black to 1 for white.
inline float Luminance(Color color) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

/// From 1, for two equal colours, to 21, for black on white.
inline float ContrastRatio(Color a, Color b) {
    const auto [dark, light] = std::minmax(Luminance(a), Luminance(b));
    return (light + 0.05f) / (dark + 0.05f);
}

/// The mean colour of the pixels inside a rectangle given in pixels from the top left.
inline Color MeanColor(const Bitmap& frame, Rect rect) {
    const int left = std::clamp(static_cast<int>(rect.min.x), 0, frame.width);
    const int right = std::clamp(static_cast<int>(rect.max.x), left, frame.width);
    const int top = std::clamp(static_cast<int>(rect.min.y), 0, frame.height);
    const int bottom = std::clamp(static_cast<int>(rect.max.y), top, frame.height);
    Color sum{0, 0, 0, 0};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint8_t* pixel = frame.At(x, y);
            sum = sum + Color{pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
        }
    }
    const int count = std::max(1, (right - left) * (bottom - top));
    return sum * (1.0f / static_cast<float>(count));
}

}  // namespace lumi
