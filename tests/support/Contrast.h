#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "drive/Look.h"
#include "drive/ScriptedGame.h"
#include "engine/Window.h"
#include "engine/core/Color.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Text.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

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

/// How letters of one colour read on what lies right around their strokes: inside a rectangle in pixels from the top
/// left, each pixel of that colour whose neighbour is not is an edge of a stroke, and the pixel beyond that neighbour,
/// past the smoothed rim, is what the stroke is seen against. Three quarters of those read at least this well; zero
/// when the rectangle shows no stroke.
inline float StrokeContrast(const Bitmap& frame, const Rect& rect, Color letters) {
    const int left = std::clamp(static_cast<int>(rect.min.x), 0, frame.width);
    const int right = std::clamp(static_cast<int>(rect.max.x), left, frame.width);
    const int top = std::clamp(static_cast<int>(rect.min.y), 0, frame.height);
    const int bottom = std::clamp(static_cast<int>(rect.max.y), top, frame.height);
    const auto inside = [&](int x, int y) { return x >= left && x < right && y >= top && y < bottom; };
    const auto isLetter = [&](int x, int y) {
        const Color pixel = PixelColor(frame.At(x, y));
        return std::max({std::abs(pixel.r - letters.r), std::abs(pixel.g - letters.g), std::abs(pixel.b - letters.b)}) <
               0.08f;
    };
    std::vector<float> around;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (!isLetter(x, y)) continue;
            for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
                const int nx = x + 2 * dx;
                const int ny = y + 2 * dy;
                if (!inside(nx, ny) || isLetter(x + dx, y + dy) || isLetter(nx, ny)) continue;
                around.push_back(ContrastRatio(letters, PixelColor(frame.At(nx, ny))));
            }
        }
    }
    if (around.empty()) return 0;
    const auto quarter = around.begin() + std::ssize(around) / 4;
    std::ranges::nth_element(around, quarter);
    return *quarter;
}

/// How well letters of this style must read on what lies around their strokes: 4.5:1, or 3:1 for large heavy type.
inline float ReadableBar(const TextStyle& style) {
    return style.weight == FontWeight::Heavy && style.size >= 48 ? 3.0f : 4.5f;
}

/// How a text reads on what lies around its strokes, inside the middle `share` of its rectangle (a share below 1
/// leaves out the corners that a round ground does not reach).
inline float LettersContrast(const Bitmap& frame, const Text& text, float share = 1) {
    const Rect whole = WindowRectOf(text.GetNode());
    return StrokeContrast(frame, Rect::Around(whole.Center(), whole.Size() * share), text.GetColor());
}

/// The window sizes a screen is looked at in: the common phone, a tall one and a small one.
inline constexpr std::array<std::pair<int, int>, 3> kLookSizes{{{1080, 1920}, {1080, 2340}, {720, 1280}}};

/// Held while a test draws: the graphics driver keeps some of what it sets up to the end, which the leak checker
/// would report.
#ifdef __SANITIZE_ADDRESS__
using DrawingLeaksAside = __lsan::ScopedDisabler;
#else
struct DrawingLeaksAside {
    DrawingLeaksAside() {}
};
#endif

/// Draws the screen and reads it back; with LUMIVANE_SHOTS set, keeps a picture of it there under this name.
inline Bitmap DrawnFrame(ScriptedGame& game, const std::string& name) {
    game.DrawWhole();
    Bitmap drawn;
    game.GetWindow().Draw([&](const Renderer& renderer) { drawn = renderer.ReadPixels(); });
    if (const char* shots = std::getenv("LUMIVANE_SHOTS")) drawn.Save(std::filesystem::path(shots) / (name + ".png"));
    return drawn;
}

/// How a shape stands out from what lies just outside it, at the least: a point 3 pixels out from the middle of each
/// side is held against the shape's rim and fill on a short line inwards, and the best of those counts. Points next to
/// one of the `others` are left out. Zero when no point could be measured. Rectangles are in pixels from the top left.
inline float LeastEdgeContrast(const Bitmap& frame, const Rect& own, const std::vector<Rect>& others) {
    const auto nearOther = [&](Vector2 point) {
        return std::ranges::any_of(others, [&](const Rect& other) {
            return Rect{other.min - 3.0f, other.max + 3.0f}.Contains(point);
        });
    };
    const auto colour = [&](Vector2 point) {
        return PixelColor(frame.At(static_cast<int>(point.x), static_cast<int>(point.y)));
    };
    const Rect inFrame{{0, 0}, {frame.width - 1.0f, frame.height - 1.0f}};
    const float depth = std::min(own.Width(), own.Height()) * 0.15f;
    float least = 0;
    bool measured = false;
    for (const Vector2 inwards : {Vector2{1, 0}, Vector2{-1, 0}, Vector2{0, 1}, Vector2{0, -1}}) {
        for (const float along : {0.35f, 0.5f, 0.65f}) {
            const Vector2 across{inwards.y, inwards.x};
            const Vector2 side = own.Center() - inwards * (own.Size() / 2.0f) + across * (own.Size() * (along - 0.5f));
            const Vector2 outside = side - inwards * 3.0f;
            if (nearOther(outside) || !inFrame.Contains(outside)) continue;
            float best = 1;
            for (float in = 1; in < depth; ++in) {
                best = std::max(best, ContrastRatio(colour(side + inwards * in), colour(outside)));
            }
            least = measured ? std::min(least, best) : best;
            measured = true;
        }
    }
    return least;
}

}  // namespace lumi
