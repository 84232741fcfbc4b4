#include "Floor.h"

#include <SDL.h>
#include <fmt/core.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumi {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 200;
constexpr int kSpriteSide = 96;
constexpr int kWarmFrames = 10;
constexpr int kTimedFrames = 60;
constexpr double kDrawnAim = 1.5;
constexpr double kUndrawnAim = 0.05;
constexpr int kDrawCallAim = 30;

/// A texture of one colour, with a round edge when `round`, so that blending is not skipped.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, std::array<Uint8, 3> colour, bool round) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (x + 0.5f) / width - 0.5f;
            const float dy = (y + 0.5f) / height - 0.5f;
            const Uint32 alpha = !round || dx * dx + dy * dy < 0.25f ? 255 : 0;
            pixels[static_cast<std::size_t>(y) * width + x] =
                alpha << 24 | Uint32{colour[2]} << 16 | Uint32{colour[1]} << 8 | colour[0];
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

double MeasureFloor() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_Texture* background = MakeTexture(renderer, kWidth, kHeight, {0x5a, 0x9b, 0xc8}, false);
    SDL_Texture* sprite = MakeTexture(renderer, kSpriteSide, kSpriteSide, {0xf5, 0xa6, 0x23}, true);

    const auto frame = [&](int n) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect place{i % 10 * 104 + n % 8, i / 10 * 92 + 20, kSpriteSide, kSpriteSide};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        Window::FinishDrawing();
    };
    for (int n = 0; n < kWarmFrames; ++n) frame(n);
    const auto start = Steady::now();
    for (int n = 0; n < kTimedFrames; ++n) frame(n);
    const double ms = std::chrono::duration<double, std::milli>(Steady::now() - start).count() / kTimedFrames;

    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ms;
}

/// The last figure of each screen, printed when the run ends.
struct Table {
    std::map<std::string, std::string> lines;

    ~Table() {
        if (lines.empty()) return;
        fmt::print("\nEach frame beside the floor, {} sprites and a background at {} x {}: {:.3f} ms\n", kSprites,
                   kWidth, kHeight, FloorMs());
        for (const auto& [screen, line] : lines) fmt::print("{}\n", line);
    }
};

Table& Figures() {
    static Table table;
    return table;
}

}  // namespace

double FloorMs() {
    static const double floor = MeasureFloor();
    return floor;
}

FrameTimer::FrameTimer(bool drawn) : m_Drawn(drawn) {
    Figures();
    EndFrame();
    m_Start = Steady::now();
}

void FrameTimer::Report(benchmark::State& state, std::string_view screen, int drawCalls) const {
    const double total = std::chrono::duration<double, std::milli>(Steady::now() - m_Start).count();
    const double ms = total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double floor = FloorMs();
    const double aim = m_Drawn ? kDrawnAim : kUndrawnAim;
    const double share = ms / floor;
    state.counters["floor_ms"] = floor;
    state.counters["of_floor"] = share;
    std::string line = fmt::format("{:<30} {:>7} {:9.3f} ms {:7.3f} x floor (aim {:.2f}) {:4}", screen,
                                   m_Drawn ? "drawn" : "undrawn", ms, share, aim, share <= aim ? "ok" : "MISS");
    if (m_Drawn) {
        state.counters["draw_calls"] = drawCalls;
        line += fmt::format("  {:3} draw calls (aim {}) {}", drawCalls, kDrawCallAim,
                            drawCalls <= kDrawCallAim ? "ok" : "MISS");
    }
    Figures().lines[fmt::format("{} {}", screen, m_Drawn)] = line;
}

}  // namespace lumi
