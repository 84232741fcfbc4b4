#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace lumi {

/// A pixel of a drawn frame: its red, green and blue bytes.
inline Color PixelColor(const std::uint8_t* pixel) {
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

}  // namespace lumi
