/*
 * Steps the game by hand in frames of a sixtieth of a second. Frame moves the clock, finishes
 * pending requests, runs the engine and then calls the afterFrame hook; the input methods queue an
 * event and run one frame. The window is opened by the first call that needs it.
 */
#include "drive/ScriptedGame.h"

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/draw/Renderer.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Random.h"
#include "engine/ui/Screen.h"

namespace lumi {
namespace {

constexpr double kFramesPerSecond = 60;

}  // namespace

ScriptedGame::ScriptedGame(const ScriptOptions& options)
    : m_Game(options.dataDir, options.settings,
             [&] {
                 Run::Provide(std::make_shared<Clock>(options.now));
                 Run::Provide(std::make_shared<Random>(options.seed));
                 Screen::SetWindowSize(options.width, options.height);
                 // Comes last, so that it can replace the clock, the random source or the window
                 // size set above.
                 if (options.prepare) options.prepare();
             }),
      m_AfterFrame(options.afterFrame) {
    Frame();
}

// Defined here because unique_ptr needs the complete Window to destroy it, and the header merely
// declares that class.
ScriptedGame::~ScriptedGame() = default;

void ScriptedGame::Frame(bool draw) {
    Run::Get<Clock>().Advance(1 / kFramesPerSecond);
    // The clock has already moved, so Wait(1) on a paused game still passes 60 frames of time, but
    // without the engine or the hook.
    if (m_Paused) return;
    if (Http* http = Run::Find<Http>()) http->FinishPending();
    Engine::Frame(1 / kFramesPerSecond, [&] {
        if (draw) GetWindow().Draw();
    });
    if (m_AfterFrame) m_AfterFrame();
}

void ScriptedGame::Wait(double seconds, bool draw) {
    // Rounds to whole frames: 0.01 seconds is 0.6 of a frame and gives one, 0.008 is 0.48 and
    // gives none.
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) Frame(draw);
}

void ScriptedGame::Down(Vector2 position) {
    Run::Get<InputQueue>().Press(position);
    Frame();
}

void ScriptedGame::Move(Vector2 position) {
    Run::Get<InputQueue>().Move(position);
    Frame();
}

void ScriptedGame::Up() {
    Run::Get<InputQueue>().Release();
    Frame();
}

void ScriptedGame::Back() {
    Run::Get<InputQueue>().Back();
    Frame();
}

void ScriptedGame::Type(std::string_view text) {
    Run::Get<InputQueue>().Type(text);
    Frame();
}

void ScriptedGame::Pause() {
    if (!std::exchange(m_Paused, true)) Engine::Pause();
}

void ScriptedGame::Resume() {
    if (std::exchange(m_Paused, false)) Engine::Resume();
}

void ScriptedGame::Resize(int width, int height) {
    // GetWindow reads this size once, when it opens the window, so a later change does not reach a
    // window already open.
    Screen::SetWindowSize(width, height);
    Frame();
}

void ScriptedGame::DrawWhole() {
    while (!GetWindow().Draw()) {
    }
}

bool ScriptedGame::Shot(const std::filesystem::path& file) {
    bool saved = false;
    // Scaled graphics are sharp only from their second frame at rest.
    DrawWhole();
    GetWindow().Draw([&](const Renderer& renderer) { saved = renderer.ReadPixels().Save(file); });
    return saved;
}

int ScriptedGame::DrawCalls() const {
    // Asking does not open a window; before the first drawing the count is 0.
    return m_Window ? m_Window->DrawCalls() : 0;
}

Window& ScriptedGame::GetWindow() {
    const Vector2 size = Screen::WindowSize();
    if (!m_Window) m_Window = std::make_unique<Window>(RoundToInt(size.x), RoundToInt(size.y));
    return *m_Window;
}

}  // namespace lumi
