#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace lumi {

/// A bare run with one canvas and no game in it. A test fails on any logged error that it has not taken.
class EngineTest : public testing::Test {
protected:
    EngineTest() { TakeLoggedErrors(); }
    ~EngineTest() override {
        Engine::End();
        EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
    }

    static void Frame() { Engine::Frame(1 / 60.0f); }
    static void Wait(float seconds) {
        for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) Frame();
    }

    /// Presses at the first point, moves through the others and lets go; in pixels from the top left.
    static void Stroke(const std::vector<Vector2>& points) {
        for (const Vector2& point : points) {
            &point == &points.front() ? lumi::Run::Get<InputQueue>().Press(point)
                                      : lumi::Run::Get<InputQueue>().Move(point);
            Frame();
        }
        lumi::Run::Get<InputQueue>().Release();
        Frame();
    }

    static constexpr Vector2 kMiddle{540, 960};

    lumi::Run run;
    Node& canvas = Make<Canvas>(SceneRoot(), "Canvas").GetNode();
};

}  // namespace lumi
