// Building and copying the values a data-set row holds, against plain values of the same content.
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/StringDataType.h"

#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Orvane::DataModule;

// A value whose default is made on first read, as a UID attribute's newly generated default.
class DeferredText : public StringDataType {
public:
    // Deferring lets the base reach the override below later; a virtual call from the base's own
    // constructor would not.
    DeferredText() { DeferDefault(); }

protected:
    std::string MakeDefault() const override {
        // The counter is shared by all objects and raised first, so the texts end in .1, .2 and so
        // on. It is not atomic: use one thread.
        return "1.2.999.1.1.20141222101530.4242." + std::to_string(++s_Made);
    }

private:
    static inline unsigned s_Made = 0;
};

void BuildRowsWithDeferredDefaults(benchmark::State& state) {
    for (auto _ : state) {
        // No row is read, so no default text is made; the time covers building and destroying 1000
        // objects.
        std::vector<DeferredText> rows(1000);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BuildRowsWithDeferredDefaults)->Apply(ShortRun);

void BuildRowsOfPlainStrings(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> rows(1000);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BuildRowsOfPlainStrings)->Apply(ShortRun);

void CopyNumbers(benchmark::State& state) {
    // Built outside the loop, so that only copying and destroying the copy is timed.
    std::vector<NumberDataType<double>> values(1000, NumberDataType<double>(1.5));
    for (auto _ : state) {
        std::vector<NumberDataType<double>> copy(values);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(CopyNumbers)->Apply(ShortRun);

void CopyPlainDoubles(benchmark::State& state) {
    std::vector<double> values(1000, 1.5);
    for (auto _ : state) {
        // Doubles can be copied as one block of 8000 bytes, which gives CopyNumbers its lower
        // bound.
        std::vector<double> copy(values);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(CopyPlainDoubles)->Apply(ShortRun);

void ReadAndWriteImagePosition(benchmark::State& state) {
    // Reused, so later passes parse into an object that already holds values.
    MultiCodedStringDataType<NumberDataType<double>, unsigned int> position;
    for (auto _ : state) {
        position.FromString("-125.5\\-130.25\\42.125");
        benchmark::DoNotOptimize(position.ToString("\\"));
    }
}
BENCHMARK(ReadAndWriteImagePosition)->Apply(ShortRun);

} // namespace
