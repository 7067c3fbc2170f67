// A traced line against a plain fprintf+fflush of a line of the same length.
#include "TraceLog/OutputterFileText.h"
#include "TraceLog/TraceLogManager.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The process id in the name keeps runs going on at the same time from sharing a file.
std::string TempPath(const char* name) {
    const char* base = std::getenv("TMPDIR");
    return std::string(base ? base : "/tmp") + "/orvane-bench-" + std::to_string(getpid()) + "-" + name;
}

void TraceToFile(benchmark::State& state) {
    const std::string path = TempPath("trace.log");
    TraceLog::SetOutputter(new TraceLog::OutputterFileText(path, 0));
    for (auto _ : state)
        TraceLog::Formatter(__FILE__, __LINE__, 0, TraceLog::LevelInformation)("slice %d of %d", 17, 400);
    // Taken out before the files are deleted, so that nothing traced later goes to this
    // benchmark's log.
    TraceLog::RemoveOutputters();
    std::remove(path.c_str());
    // When there is no such file, remove merely fails and its result is ignored.
    std::remove((path + ".old").c_str());
}
BENCHMARK(TraceToFile)->Apply(ShortRun);

void PlainFprintf(benchmark::State& state) {
    const std::string path = TempPath("plain.log");
    std::FILE* file = std::fopen(path.c_str(), "w");
    for (auto _ : state) {
        // Date, time and level are fixed text here, so the baseline pays for no clock reading.
        std::fprintf(file, "2026-01-01;10:00:00;%s;%d;Level(8,Information);Id(0,None);slice %d of %d\n", __FILE__,
                     __LINE__, 17, 400);
        // Without a flush on each pass, stdio would gather many lines per write and the loop would
        // time mostly buffer copies.
        std::fflush(file);
    }
    std::fclose(file);
    std::remove(path.c_str());
}
BENCHMARK(PlainFprintf)->Apply(ShortRun);

} // namespace
