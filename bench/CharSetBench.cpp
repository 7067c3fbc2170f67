// Reading a text value through the character sets of its data set, beside the C library's iconv
// converting the same bytes with a converter opened once (the baseline); each of ours reports its
// time over the baseline's ("ratio").
#include "DataTypes/PersonNameDataType.h"

#include "BaselineRatio.h"
#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <iconv.h>

#include <string>

using namespace Orvane::DataModule;

namespace {

const std::string LatinName = "M\xFCller^Ren\xE9";
const std::string JapaneseName =
    "Yamada^Tarou=\x1B$B;3ED\x1B(B^\x1B$BB@O:\x1B(B=\x1B$B$d$^$@\x1B(B^\x1B$B$?$m$&\x1B(B";

// The whole text through one converter; the converter is reset first.
std::string Convert(iconv_t converter, const std::string& text) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* to = &out[0];
    size_t outLeft = out.size();
    iconv(converter, &in, &inLeft, &to, &outLeft);
    iconv(converter, nullptr, nullptr, &to, &outLeft);
    out.resize(out.size() - outLeft);
    return out;
}

// Reading one attribute: the cost a series load pays per text value.
std::string OursLatin(const MultiCharSetDataType& sets) {
    WStringDataType value;
    value.SetValue(sets, LatinName);
    return value.GetValue(Encoding::UTF8);
}

std::string OursJapanese(const MultiCharSetDataType& sets) {
    PersonNameDataType name;
    name.FromCharSetString(sets, JapaneseName);
    return name.ToCharSetString(sets);
}

void LatinTextToUtf8(benchmark::State& state) {
    MultiCharSetDataType sets;
    sets.FromString("ISO_IR 100");
    for (auto _ : state)
        benchmark::DoNotOptimize(OursLatin(sets));
    iconv_t converter = iconv_open("UTF-8", "ISO-8859-1");
    ReportRatio(
        state, [&] { benchmark::DoNotOptimize(OursLatin(sets)); },
        [&] { benchmark::DoNotOptimize(Convert(converter, LatinName)); }, 2000);
    iconv_close(converter);
}
BENCHMARK(LatinTextToUtf8)->Apply(ShortRun);

void LatinTextToUtf8IconvBaseline(benchmark::State& state) {
    iconv_t converter = iconv_open("UTF-8", "ISO-8859-1");
    for (auto _ : state)
        benchmark::DoNotOptimize(Convert(converter, LatinName));
    iconv_close(converter);
}
BENCHMARK(LatinTextToUtf8IconvBaseline)->Apply(ShortRun);

void JapanesePersonNameRoundTrip(benchmark::State& state) {
    MultiCharSetDataType sets;
    sets.FromString("\\ISO 2022 IR 87");
    for (auto _ : state)
        benchmark::DoNotOptimize(OursJapanese(sets));
    iconv_t decoder = iconv_open("UTF-8", "ISO-2022-JP-2");
    iconv_t encoder = iconv_open("ISO-2022-JP-2", "UTF-8");
    ReportRatio(
        state, [&] { benchmark::DoNotOptimize(OursJapanese(sets)); },
        [&] { benchmark::DoNotOptimize(Convert(encoder, Convert(decoder, JapaneseName))); }, 2000);
    iconv_close(encoder);
    iconv_close(decoder);
}
BENCHMARK(JapanesePersonNameRoundTrip)->Apply(ShortRun);

// The whole text decoded and encoded again by iconv, without splitting it at its escapes.
void JapanesePersonNameIconvBaseline(benchmark::State& state) {
    iconv_t decoder = iconv_open("UTF-8", "ISO-2022-JP-2");
    iconv_t encoder = iconv_open("ISO-2022-JP-2", "UTF-8");
    for (auto _ : state)
        benchmark::DoNotOptimize(Convert(encoder, Convert(decoder, JapaneseName)));
    iconv_close(encoder);
    iconv_close(decoder);
}
BENCHMARK(JapanesePersonNameIconvBaseline)->Apply(ShortRun);

} // namespace
