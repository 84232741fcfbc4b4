#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/draw/Picture.h"

// Colours read back from a drawn frame; how well they read on each other is `ContrastRatio`.

namespace lumi {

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
