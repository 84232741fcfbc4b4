/*
 * Fits the game's area into the window and converts between world, screen and window positions.
 * SetWindowSize is the one writer of the shared state and then refits the canvases directly under
 * the scene root; the conversions read that state, which starts at the reference size.
 */
#include "engine/ui/Screen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace lumi {
namespace {

constexpr float kWidestShape = 9.0f / 16;
constexpr float kNarrowestShape = 9.0f / 21;

struct ScreenState {
    Vector2 window = Canvas::kReferenceSize;
    Vector2 screen = Canvas::kReferenceSize;
};

}  // namespace

int Screen::Width() {
    return static_cast<int>(Size().x);
}
int Screen::Height() {
    return static_cast<int>(Size().y);
}
Vector2 Screen::Size() {
    return Run::Get<ScreenState>().screen;
}
Vector2 Screen::WindowSize() {
    return Run::Get<ScreenState>().window;
}
Vector2 Screen::Margin() {
    // Whole pixels, even when the spare is odd.
    return glm::floor((WindowSize() - Size()) / 2.0f);
}
Vector2 Screen::ToWorld(Vector2 screen) {
    return Camera().Inverse()(screen);
}
Vector2 Screen::FromWorld(Vector2 world) {
    return Camera()(world);
}

Affine Screen::Camera() {
    const float pixelsPerUnit = Size().y / kWorldHeight;
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, Size() / 2.0f};
}

void Screen::SetWindowSize(int width, int height) {
    ScreenState& state = Run::Get<ScreenState>();
    state.window = glm::max(Vector2(width, height), Vector2(1));
    // Width is limited by height and height by width: 1920 x 1080 allows a width of 607.5, so the
    // screen becomes 607 x 1080.
    const Vector2 largest(state.window.y * kWidestShape, state.window.x / kNarrowestShape);
    // The small addition keeps a window of exactly a limiting shape from losing a pixel to
    // rounding.
    state.screen = glm::max(glm::min(state.window, glm::floor(largest + 0.01f)), Vector2(1));
    for (int i = 0; i < SceneRoot().ChildCount(); ++i) {
        if (Canvas* canvas = SceneRoot().Child(i).GetCanvas()) canvas->FitScreen();
    }
}

Vector2 Screen::FromWindow(Vector2 window) {
    const Vector2 inside = window - Margin();
    return {inside.x, Size().y - inside.y};
}

Vector2 Screen::ToWindow(Vector2 screen) {
    return Margin() + Vector2(screen.x, Size().y - screen.y);
}

}  // namespace lumi
