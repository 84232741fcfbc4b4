#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "app/Game.h"
#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"

namespace lumi {

class Window;

struct ScriptOptions {
    std::filesystem::path dataDir;
    DateTime now = *DateTime::Parse("2026-03-02T10:00:00Z");
    std::uint64_t seed = 1;
    int width = 1080;
    int height = 1920;
    Settings settings;
    /// Runs before the game starts, to store preferences or to change what the run was handed.
    std::function<void()> prepare;
    /// Runs after each frame, once the frame's changes are saved.
    std::function<void()> afterFrame;
};

/// The real game with no window and no speaker, on a manual clock of 60 frames a second. Positions are pixels from
/// the top left.
class ScriptedGame {
public:
    explicit ScriptedGame(const ScriptOptions& options);
    ~ScriptedGame();

    /// Requests to a local server finish first. While the game is paused only the clock moves.
    void Frame(bool draw = false);
    void Wait(double seconds, bool draw = false);

    // Through the same path as real input; one frame each.
    void Down(Vector2 position);
    void Move(Vector2 position);
    void Up();
    void Back();
    void Type(std::string_view text);

    void Pause();
    void Resume();
    /// As a player does who drags the corner of the window. Not for a game that has been drawn.
    void Resize(int width, int height);

    /// Draws the scene as it stands, its pictures read: a frame held back for them is drawn again, and they are held
    /// for a few frames at most.
    void DrawWhole();
    /// Draws the scene as it stands and saves it.
    bool Shot(const std::filesystem::path& file);
    /// Of the last drawn frame.
    int DrawCalls() const;
    /// Opened by the first drawing, so that a game that is never drawn needs no graphics at all.
    Window& GetWindow();

private:
    std::unique_ptr<Window> m_Window;
    Game m_Game;
    std::function<void()> m_AfterFrame;
    bool m_Paused = false;
};

}  // namespace lumi
