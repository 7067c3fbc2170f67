#include <benchmark/benchmark.h>

#include "DataTypes/PersonNameDataType.h"

using namespace Orvane::DataModule;

// Reading one attribute: the cost a series load pays per text value.
static void LatinTextToUtf8(benchmark::State& state) {
    MultiCharSetDataType sets;
    sets.FromString("ISO_IR 100");
    for (auto _ : state) {
        WStringDataType value;
        value.SetValue(sets, "M\xFCller^Ren\xE9");
        benchmark::DoNotOptimize(value.GetValue(Encoding::UTF8));
    }
}
BENCHMARK(LatinTextToUtf8);

static void JapanesePersonNameRoundTrip(benchmark::State& state) {
    MultiCharSetDataType sets;
    sets.FromString("\\ISO 2022 IR 87");
    const std::string raw = "Yamada^Tarou=\x1B$B;3ED\x1B(B^\x1B$BB@O:\x1B(B=\x1B$B$d$^$@\x1B(B^\x1B$B$?$m$&\x1B(B";
    for (auto _ : state) {
        PersonNameDataType name;
        name.FromCharSetString(sets, raw);
        benchmark::DoNotOptimize(name.ToCharSetString(sets));
    }
}
BENCHMARK(JapanesePersonNameRoundTrip);
