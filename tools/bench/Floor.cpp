/*
 * Measures what a fixed scene costs on a bare SDL renderer, the floor, and sets the benchmarks'
 * frames beside it. A `FrameTimer` settles its floor when it is made, `EndFrame` notes the wall
 * time and the thread's processor time of each frame, and `Report` compares the medians with the
 * floor. Its lines gather in a static table that prints itself when the process exits.
 */
#include "Floor.h"

#include <SDL.h>
#include <fmt/core.h>

#include <time.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Brief.h"

namespace lumi {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kSprites = 200;
constexpr int kSpriteSide = 96;
constexpr int kWarmFrames = 10;
constexpr int kTimedFrames = 60;
// The aims are shares of the floor's thread time: over a floor of 4 ms, a drawn frame may take 5
// ms and an undrawn one 0.2 ms. A miss is only marked in the printed line.
constexpr double kDrawnAim = 1.25;
constexpr double kUndrawnAim = 0.05;
constexpr int kDrawCallAim = 30;

// Takes a copy, because `nth_element` reorders it. An even count gives the upper of the middle
// two: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// A texture of one colour, with a round edge when `round`, so that blending is not skipped.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, std::array<Uint8, 3> colour, bool round) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measured from the pixel's middle, as a share of the side, so the circle of radius
            // 0.5 touches all four edges.
            const float dx = (x + 0.5f) / width - 0.5f;
            const float dy = (y + 0.5f) / height - 0.5f;
            const Uint32 alpha = !round || dx * dx + dy * dy < 0.25f ? 255 : 0;
            // RGBA32 names the order of the bytes in memory, so red is the lowest byte on a
            // little-endian machine: 5a, 9b, c8 becomes 0xffc89b5a.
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

FrameCost MeasureFloor() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority wins over a video driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL counts these calls, so the matching quit below does not take the video away from a game
    // that also started it.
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
            // Ten to a row, and the frame number shifts them by up to 7 pixels. Sprite 57 in frame
            // 3 stands at 731, 480.
            const SDL_Rect place{i % 10 * 104 + n % 8, i / 10 * 92 + 20, kSpriteSide, kSpriteSide};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        // Waits at the same point as `FrameTimer` does for drawn frames, so that both times cover
        // the same work.
        Window::FinishDrawing();
    };
    // These frames go untimed, so that first-use costs stay out of the medians.
    for (int n = 0; n < kWarmFrames; ++n) frame(n);
    std::vector<double> walls;
    std::vector<double> threads;
    for (int n = 0; n < kTimedFrames; ++n) {
        const auto start = Steady::now();
        const double thread = ThreadMs();
        frame(n);
        walls.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
        threads.push_back(ThreadMs() - thread);
    }

    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {Median(walls), Median(threads)};
}

/// The last figure of each screen, printed when the run ends.
struct Table {
    std::map<std::string, std::string> lines;

    ~Table() {
        if (lines.empty()) return;
        fmt::print(
            "\nEach median frame beside the floor, {} sprites and a background at {} x {}, measured right before "
            "it (undrawn frames beside the run's first floor)\n",
            kSprites, kWidth, kHeight);
        for (const auto& [screen, line] : lines) fmt::print("{}\n", line);
    }
};

// Measured at the first call and kept for the rest of the run.
const FrameCost& RunFloor() {
    static const FrameCost floor = MeasureFloor();
    return floor;
}

Table& Figures() {
    static Table table;
    return table;
}

}  // namespace

double FloorMs() {
    return RunFloor().wallMs;
}

// Counts only the calling thread's processor time, so neither sleep nor the work of other threads
// is in it.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

FrameTimer::FrameTimer(bool drawn) : m_Drawn(drawn), m_Floor(RunFloor()) {
    // Builds the static table now, before any frame is timed.
    Figures();
    // Drawing still under way would otherwise be charged to the floor or to the first frame.
    if (m_Drawn) Window::FinishDrawing();
    // A brief run's figures say nothing, and it has no time for a floor beside each.
    if (m_Drawn && !Brief()) m_Floor = MeasureFloor();
    // Read last, so that the floor's own cost does not fall into the first frame.
    m_LastWall = Steady::now();
    m_LastThread = ThreadMs();
}

// A frame runs from the last call, or from the constructor, to this one; whatever the benchmark
// does in between counts.
void FrameTimer::EndFrame() {
    if (m_Drawn) Window::FinishDrawing();
    const auto wall = Steady::now();
    const double thread = ThreadMs();
    m_Walls.push_back(std::chrono::duration<double, std::milli>(wall - std::exchange(m_LastWall, wall)).count());
    m_Threads.push_back(thread - std::exchange(m_LastThread, thread));
}

void FrameTimer::Report(benchmark::State& state, std::string_view screen, int drawCalls) const {
    const FrameCost frame{Median(m_Walls), Median(m_Threads)};
    const double aim = m_Drawn ? kDrawnAim : kUndrawnAim;
    // This share alone decides between ok and MISS; the one by the wall is only shown. With a
    // floor of 4 ms, a drawn frame of 4.6 ms gives 1.15 and passes.
    const double share = frame.threadMs / m_Floor.threadMs;
    const double wallShare = frame.wallMs / m_Floor.wallMs;
    state.counters["floor_ms"] = m_Floor.threadMs;
    state.counters["of_floor"] = share;
    state.counters["of_floor_by_wall"] = wallShare;
    std::string line = fmt::format(
        "{:<30} {:>7} {:8.3f} ms {:6.3f} x floor of {:6.3f} ms (aim {:.2f}) {:4}, by the wall {:8.3f} ms {:6.3f} x",
        screen, m_Drawn ? "drawn" : "undrawn", frame.threadMs, share, m_Floor.threadMs, aim,
        share <= aim ? "ok" : "MISS", frame.wallMs, wallShare);
    if (m_Drawn) {
        state.counters["draw_calls"] = drawCalls;
        line += fmt::format("  {:3} draw calls (aim {}) {}", drawCalls, kDrawCallAim,
                            drawCalls <= kDrawCallAim ? "ok" : "MISS");
    }
    // The key holds the screen and whether it was drawn, so a repeated trial replaces its line and
    // the two kinds stay apart.
    Figures().lines[fmt::format("{} {}", screen, m_Drawn)] = line;
}

}  // namespace lumi
