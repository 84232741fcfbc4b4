#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/draw/Picture.h"

// How well one colour reads on another, as the ratio of their relative luminances (1 to 21).

namespace lumi {

inline float RelativeLuminance(Color color) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

inline float ContrastRatio(Color one, Color other) {
    const float a = RelativeLuminance(one) + 0.05f;
    const float b = RelativeLuminance(other) + 0.05f;
    return std::max(a, b) / std::min(a, b);
}

/// A pixel of a drawn frame: red, green and blue bytes.
inline Color PixelColor(const std::uint8_t* pixel) {
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

/// The mean colour of a frame's pixels inside a rectangle given in pixels from the top left.
inline Color MeanColor(const Bitmap& frame, Rect rect) {
    const int left = std::clamp(static_cast<int>(rect.min.x), 0, frame.width);
    const int right = std::clamp(static_cast<int>(rect.max.x), left, frame.width);
    const int top = std::clamp(static_cast<int>(rect.min.y), 0, frame.height);
    const int bottom = std::clamp(static_cast<int>(rect.max.y), top, frame.height);
    Color sum{0, 0, 0, 0};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) sum = sum + PixelColor(frame.At(x, y));
    }
    return sum * (1.0f / static_cast<float>(std::max(1, (right - left) * (bottom - top))));
}

}  // namespace lumi
