#pragma once

#include "engine/core/Math.h"

namespace lumi {

/// The part of the window that shows the game, and the camera over it. Screen positions are pixels from its lower
/// left; the camera is 10 world units high and centred on the origin.
class Screen {
public:
    static constexpr float kWorldHeight = 10;

    static int Width();
    static int Height();
    static Vector2 Size();
    static Vector2 ToWorld(Vector2 screen);
    static Vector2 FromWorld(Vector2 world);
    /// From the world to the screen.
    static Affine Camera();

    /// Any shape from 9:16 to 9:21 fills the window; beyond those the game stands in its middle.
    static void SetWindowSize(int width, int height);
    static Vector2 WindowSize();
    /// The margin between the window's corner and the screen's.
    static Vector2 Margin();
    /// Between the screen and the window's pixels, which count from the top left.
    static Vector2 FromWindow(Vector2 window);
    static Vector2 ToWindow(Vector2 screen);
};

}  // namespace lumi
