#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string_view>
#include <vector>

#include "Brief.h"

namespace lumi {
namespace {

bool g_Brief = false;

/// The console's report, which also counts the benchmarks that ended in an error.
class CountingReporter : public benchmark::ConsoleReporter {
public:
    CountingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) failed += run.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(reports);
    }

    int failed = 0;
};

}  // namespace

bool Brief() {
    return g_Brief;
}

}  // namespace lumi

/// Google Benchmark's options, and `--brief`. The run fails when a benchmark ends in an error.
int main(int argc, char** argv) {
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--brief") {
            lumi::g_Brief = true;
            continue;
        }
        arguments.push_back(argv[i]);
    }
    // One iteration of each, unless it asks for more.
    char briefTime[] = "--benchmark_min_time=0";
    if (lumi::g_Brief) arguments.insert(arguments.begin() + 1, briefTime);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    lumi::CountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed > 0 ? 1 : 0;
}
