#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace lumi {

class Renderer;

/// What the game is drawn in. Both constructors throw one clear line when there can be no window.
class Window {
public:
    /// A resizable portrait window that fits the display.
    explicit Window(const std::string& title);
    /// A window of exactly this size that needs no display and is never seen.
    Window(int width, int height);
    Window(const Window&) = delete;
    ~Window();

    /// Draws the run's scene and shows it, or holds the frame back while its pictures are read; whether it drew.
    /// `beforeShowing` may read the pixels; such a frame is always drawn whole.
    bool Draw(const std::function<void(const Renderer&)>& beforeShowing = {});
    int DrawCalls() const;
    /// Waits until the graphics have drawn all they were given.
    static void FinishDrawing();

    /// Runs the run's frames at the target rate until the player closes the window, and none while it is minimised.
    void Play();

private:
    void Open(const std::string& title, int width, int height, unsigned flags);
    void ShowIcon();
    void FitScreen();
    void Handle(const SDL_Event& event);
    void SetMinimized(bool minimized);
    Vector2 ToPixels(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Target = nullptr;
    std::unique_ptr<Renderer> m_Renderer;
    /// On a display of none, which SDL's offscreen driver gives.
    bool m_Unseen = false;
    bool m_Minimized = false;
    bool m_Closed = false;
};

}  // namespace lumi
