/*
 * Times whole frames in three settings: a busy interface without drawing, the same interface drawn
 * into a portrait window, and a game started from a fresh temporary folder. The first two share
 * one screen builder, open a Run before any node is made, and call Engine::End only after the
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "drive/ScriptedGame.h"
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#include "skin/Pieces.h"
#include "support/TempFolder.h"

namespace lumi {
namespace {

constexpr float kFrameTime = 1 / 60.0f;

/// 200 tiles of three nodes each, half of them in motion.
void BuildBusyScreen(Node& root) {
    constexpr const char* kIcons[] = {"coin", "star", "hint", "rocket"};
    root.Add<Canvas>();
    for (int i = 0; i < 200; ++i) {
        // Ten columns by twenty rows, spread evenly about (0, 0): tile 0 goes to (-468, -874) and
        // tile 199 to (468, 874).
        const auto tile = skin::Card(root, "Tile").Size(96).At(i % 10 * 104 - 468, i / 10 * 92 - 874);
        skin::Icon(tile, "Icon", kIcons[i % 4], 40).At(24, 24);
        skin::Label(tile, "Letter", skin::kCaption, std::string(1, static_cast<char>('A' + i % 26))).Size(96);
        if (i % 2 == 0) ScaleTo(tile, 0.8f, 0.7f).SetLoops(kForever, LoopType::Yoyo);
    }
}

/// Aim: 0.2 ms.
void BusyFrameUndrawn(benchmark::State& state) {
    const Run run;
    Instantiate(BuildBusyScreen);
    for (auto _ : state) Engine::Frame(kFrameTime);
    Engine::End();
}
BENCHMARK(BusyFrameUndrawn)->Unit(benchmark::kMillisecond);

/// Aim: 30 draw calls.
void BusyFrameDrawn(benchmark::State& state) {
    Window window(1080, 1920);
    const Run run;
    Screen::SetWindowSize(1080, 1920);
    Instantiate(BuildBusyScreen);
    // One draw ahead of the loop keeps work done only for a first picture out of the timings.
    window.Draw();
    for (auto _ : state) Engine::Frame(kFrameTime, [&] { window.Draw(); });
    state.counters["draw_calls"] = window.DrawCalls();
    Engine::End();
}
BENCHMARK(BusyFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From nothing, window included, to the first drawn frame of the loading screen. Aim: 300 ms.
void FirstFrame(benchmark::State& state) {
    // Folder and game are also destroyed within each pass, so the time includes taking them down.
    for (auto _ : state) {
        const TempFolder folder;
        ScriptedGame game({.dataDir = folder.Path()});
        game.Frame(true);
    }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumi
