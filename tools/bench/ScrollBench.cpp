#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "frame/scroll/CircularScrollRect.h"
#include "skin/Controls.h"

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// Replaced for the whole program, only to count. Inlined, the pair would look mismatched to the compiler.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace lumi {
namespace {

/// One undrawn frame of a list of 200 rows that scrolls up and down, a row every few frames.
void ScrollARecyclingList(benchmark::State& state) {
    constexpr int kFramesEachWay = 500;
    Run run;
    const auto view = skin::Scroller(Make<Canvas>(SceneRoot(), "Canvas"), "List").Size(900, 1400);
    const auto list = view.With<CircularScrollRect>();
    list->m_CellTemplate = [](Node& row) { Make<Text>(Placed(row).Size(900, 140), "Rank"); };
    list->Init({&*list, [](Node& row, int index) { row.Child(0).Get<Text>()->SetText(std::to_string(index + 1)); }});
    list->ShowList(200);

    int frame = 0;
    const auto scroll = [&] {
        view->SetNormalizedPosition(std::abs(++frame % (2 * kFramesEachWay) - kFramesEachWay) / float{kFramesEachWay});
        Engine::Frame(1 / 60.0f);
    };
    while (frame < 2 * kFramesEachWay) scroll();

    const auto warm = allocations;
    for (auto _ : state) scroll();
    const auto made = allocations - warm;
    state.counters["allocations"] = static_cast<double>(made);
    Engine::End();
}
BENCHMARK(ScrollARecyclingList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumi
