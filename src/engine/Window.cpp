/*
 * Ties SDL's window and event queue to the engine's frames. Both constructors start SDL's video
 * and finish in Open, which creates the window, its SDL renderer and the Renderer that draws
 * through it. Play then loops: waiting events go to Handle, one Engine::Frame runs with Draw as
 * its drawing step, and the thread sleeps until the next frame is due. Handle turns events into
 * InputQueue calls, focus changes and pauses, or sets m_Closed, which ends the loop.
 */
#include "engine/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/draw/Renderer.h"
#include "engine/input/InputQueue.h"
#include "engine/platform/Device.h"
#include "engine/ui/Screen.h"

namespace lumi {
namespace {

constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestHeight = 480;

[[noreturn]] void Fail(std::string_view reason) {
    // Copied before SDL's video shuts down, as the reason may point into SDL's own error buffer.
    const std::string message = "Cannot open a window: " + std::string(reason);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(message);
}

}  // namespace

Window::Window(const std::string& title) {
    const bool driverWasChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    // Left to itself, SDL would play on unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverWasChosen && (driver == "offscreen" || driver == "dummy")) Fail("there is no display");
    // Kept as it is when SDL cannot tell the usable bounds.
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    // A multiple of 16 keeps the 9:16 shape exact in whole numbers. With 1920 by 1080 usable, 0.9
    // * 1080 = 972 is cut to 960, which makes the width 540. On a narrow display the width sets
    // the limit instead.
    const int height = RoundToInt(kShareOfDisplay * std::min(display.h, display.w * 16 / 9)) / 16 * 16;
    Open(title, height * 9 / 16, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(m_Window, kSmallestHeight * 9 / 16, kSmallestHeight);
}

Window::Window(int width, int height) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats an SDL_VIDEODRIVER from the environment. SDL reads the hint when
    // video starts, so it must be set before.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
    Open("", width, height, 0);
}

Window::~Window() {
    // It draws through m_Target, so it must go first; left to member destruction, it would go
    // after the target.
    m_Renderer.reset();
    SDL_DestroyRenderer(m_Target);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const std::string& title, int width, int height, unsigned flags) {
    // Nothing is drawn by depth, and a depth buffer the size of the window would be memory for nothing.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    m_Target = m_Window ? SDL_CreateRenderer(m_Window, -1, 0) : nullptr;
    if (!m_Target) Fail(SDL_GetError());
    m_Renderer = std::make_unique<Renderer>(m_Target);
    // Asked of the driver, since the titled constructor also gets the offscreen one when the
    // environment chooses it.
    m_Unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

bool Window::Draw(const std::function<void(const Renderer&)>& beforeShowing) {
    // What is read back must be the whole picture of this moment.
    if (!m_Renderer->Draw(beforeShowing != nullptr)) return false;
    // Pixels must be read before presenting, which leaves SDL's back buffer undefined.
    if (beforeShowing) beforeShowing(*m_Renderer);
    SDL_RenderPresent(m_Target);
    // Presenting to no display draws nothing, and nothing else would make the graphics draw: the frames would queue
    // with their vertices and pictures, about a third of a megabyte each at home.
    if (m_Unseen) FinishDrawing();
    return true;
}

int Window::DrawCalls() const {
    return m_Renderer->DrawCalls();
}

void Window::FinishDrawing() {
    if (!SDL_GL_GetCurrentContext()) return;
    using Finish = void (*)();
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

void Window::Play() {
    using Steady = std::chrono::steady_clock;
    ShowIcon();
    FitScreen();
    for (auto last = Steady::now(); !m_Closed && !ThisDevice().quitRequested;) {
        // While minimised, this blocks in SDL_WaitEvent until Handle sees the window restored or
        // closed, so no frame runs; otherwise it empties the queue and goes on.
        SDL_Event event;
        while (!m_Closed && (m_Minimized ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event);
        const auto now = Steady::now();
        Engine::Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count(), [this] { Draw(); });
        // Counted from the frame's start, so work shortens the sleep: at 60 frames a second the
        // step is 16,666 microseconds, and a frame that took 6 ms sleeps about 10.7 ms.
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / Time::TargetFrameRate()));
    }
}

void Window::ShowIcon() {
    SDL_Surface* icon = IMG_Load(Resources::GameFile("Textures/window_icon.png").c_str());
    if (icon) SDL_SetWindowIcon(m_Window, icon);
    SDL_FreeSurface(icon);
}

void Window::FitScreen() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_Target, &width, &height);
    Screen::SetWindowSize(width, height);
}

// SDL gives the mouse in window units, which differ from pixels on a high-density display: with a
// 540 by 960 window and 1080 by 1920 pixels, (100, 200) becomes (200, 400).
Vector2 Window::ToPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    return Vector2(x, y) * Screen::WindowSize() / Vector2(width, height);
}

void Window::SetMinimized(bool minimized) {
    // Handle calls this on each window event; acting only on a change keeps pauses and resumes
    // paired, which matters because pauses nest.
    if (std::exchange(m_Minimized, minimized) != minimized) minimized ? Engine::Pause() : Engine::Resume();
}

void Window::Handle(const SDL_Event& event) {
    // SDL reports the first finger on a touch screen as the mouse.
    InputQueue& input = Run::Get<InputQueue>();
    switch (event.type) {
        case SDL_QUIT:
            m_Closed = true;
            break;
        case SDL_MOUSEMOTION:
            input.Move(ToPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release();
            break;
        case SDL_MOUSEWHEEL:
            input.Wheel(event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            input.Type(event.text.text);
            break;
        case SDL_KEYDOWN:
            // A held Escape counts once, while a held Backspace goes on deleting.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) input.Back();
            if (event.key.keysym.sym == SDLK_BACKSPACE) input.Type("\b");
            if (event.key.keysym.sym == SDLK_RETURN) input.Type("\n");
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetFocused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SetFocused(false);
            SetMinimized(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED);
            break;
    }
}

}  // namespace lumi
