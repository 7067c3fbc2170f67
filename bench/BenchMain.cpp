// The entry of every benchmark program: the benchmark library's own, and in a short run (ShortRun.h) a
// check of what ran. The program then ends with status 1 when a benchmark reported an error or ran more
// than one iteration (its registration does not end in ->Apply(ShortRun)), or when none ran, so that
// its test fails. The work given to AtTheRunsEnd is done once the benchmarks have run.
#include "BenchMain.h"
#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<void (*)()>& WorkAtTheEnd() {
    static std::vector<void (*)()> work;
    return work;
}

int Ended(int status) {
    for (auto work = WorkAtTheEnd().rbegin(); work != WorkAtTheEnd().rend(); ++work)
        (*work)();
    return status;
}

class ShortRunCheck : public benchmark::ConsoleReporter {
public:
    ShortRunCheck() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            if (run.error_occurred)
                m_Faults.push_back(run.benchmark_name() + " reported an error: " + run.error_message);
            else if (run.iterations != 1 || run.repetitions > 1)
                m_Faults.push_back(run.benchmark_name() + " ran " + std::to_string(run.iterations) +
                                   " iterations of " + std::to_string(run.repetitions) +
                                   " repetitions in the short run: its registration does not end in "
                                   "->Apply(ShortRun)");
        }
    }

    const std::vector<std::string>& Faults() const { return m_Faults; }

private:
    std::vector<std::string> m_Faults;
};

} // namespace

void AtTheRunsEnd(void (*work)()) {
    WorkAtTheEnd().push_back(work);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!IsShortRun()) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return Ended(0);
    }
    ShortRunCheck check;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&check);
    benchmark::Shutdown();
    if (ran == 0) {
        std::fprintf(stderr, "The short run ran no benchmark.\n");
        return Ended(1);
    }
    for (const std::string& fault : check.Faults())
        std::fprintf(stderr, "%s\n", fault.c_str());
    return Ended(check.Faults().empty() ? 0 : 1);
}
