// The SIMD kind of the operation set against the plain kind on a 512 x 512 slice. Every operation the
// SIMD kind has its own kernel for runs on both kinds in alternating blocks (BaselineRatio.h): the
// row's time is the SIMD kind's, its counters the plain kind's time, their ratio and its limit, for the
// SIMD kind is never to be the slower one. The operations it takes from the plain kind (rows "Shared/")
// run the plain kernel on either kind and are timed once. A memcpy of the bytes each kernel writes
// gives the scale.
#include "BaselineRatio.h"
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsMMX.h"
#include "ShortRun.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Rows and columns of the slice; Samples is 512 * 512 = 262144, the length of each plane below, so
// every pointer, size and pitch given to a kernel must stay within that many samples.
constexpr int32_t Side = 512;
constexpr int32_t Samples = Side * Side;

// The fixed seed gives the same samples on each run, so rows can be compared between runs. The
// numbers are drawn as int32_t because the standard distribution does not take an 8-bit type, then
// narrowed; high is inclusive and must fit T, such as 255 for uint8_t.
template <class T> std::vector<T> Slice(int32_t high, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> pick(0, high);
    std::vector<T> v(static_cast<size_t>(Samples));
    for (T& s : v)
        s = static_cast<T>(pick(random));
    return v;
}

void Memcpy(benchmark::State& state) {
    // The argument is the bytes per sample: 1 gives 262144 bytes, 2 gives 524288.
    const size_t bytes = static_cast<size_t>(state.range(0)) * Samples;
    std::vector<uint8_t> src(bytes, 1), dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        // The buffer is never read afterwards, so without these two calls the compiler could drop
        // the copy and the row would time an empty loop.
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
// One and two bytes a sample: the output of the 8-bit and 16-bit kernels below.
BENCHMARK(Memcpy)->Arg(1)->Arg(2)->Apply(ShortRun);

using Operation = std::function<bool(BufferTools&)>;

// The operation on the SIMD kind beside the same operation on the plain kind.
void Compare(benchmark::State& state, const Operation& run, int64_t bytesWritten) {
    // Both objects are built before any timing, so their construction counts for neither side.
    BufferToolsGeneric plain(false);
    BufferToolsMMX simd(false);
    RunBesideBaseline(
        state,
        [&] {
            // A false return marks the row as failed, so a kernel that refuses its arguments does
            // not show up as a very fast one.
            if (!run(simd))
                state.SkipWithError("the SIMD kind failed");
        },
        [&] {
            if (!run(plain))
                state.SkipWithError("the plain kind failed");
        },
        1.0, "x_plain");
    // Only written bytes are counted, not those read, so a row's rate can be set beside the Memcpy
    // row of the same output width.
    state.SetBytesProcessed(state.iterations() * bytesWritten);
}

// Inputs shared by the rows: random 8- and 16-bit planes and 16-bit samples of 12 bits.
struct Planes {
    // The three seeds differ so that planes used together in one operation are not equal; equal
    // inputs would make a blend or a minimum trivial.
    std::vector<uint8_t> a8 = Slice<uint8_t>(255, 1), b8 = Slice<uint8_t>(255, 2),
                         w8 = Slice<uint8_t>(255, 3);
    std::vector<uint16_t> a16 = Slice<uint16_t>(65535, 1), b16 = Slice<uint16_t>(65535, 2);
    std::vector<uint16_t> c12 = Slice<uint16_t>(4095, 1);
    // The picks are whole numbers from 0 to 300, so some of them (256 and up) lie above what an
    // 8-bit output can hold.
    std::vector<float> f32 = Slice<float>(300, 1);
    // The outputs are overwritten by one row after another, and no row reads them. They are
    // written as vector(Samples) because braces would take Samples for an element instead of a
    // length.
    std::vector<uint8_t> out8 = std::vector<uint8_t>(Samples), more8 = std::vector<uint8_t>(Samples);
    std::vector<uint16_t> out16 = std::vector<uint16_t>(Samples);
};

Planes& Inputs() {
    // Built on the first call and kept until the program ends; the registered lambdas hold
    // references to it long after RegisterComparisons has returned.
    static Planes planes;
    return planes;
}

// Pitches are in bytes, with no padding between rows: 512 for 8-bit planes, 1024 for 16-bit ones.
constexpr int32_t Pitch8 = Side;
constexpr int32_t Pitch16 = Side * 2;

// One run of an operation on the plain kind.
void Shared(benchmark::State& state, const Operation& run, int64_t bytesWritten) {
    BufferToolsGeneric plain(false);
    for (auto _ : state)
        if (!run(plain))
            state.SkipWithError("the plain kind failed");
    state.SetBytesProcessed(state.iterations() * bytesWritten);
}

void RegisterComparisons() {
    Planes& p = Inputs();
    // The benchmark runs only after this function has returned, so run and bytes are copied into
    // its lambda; a reference would dangle. Manual time is needed because each measurement also
    // runs the plain kind, which must not count in the row's time.
    const auto add = [](const std::string& name, Operation run, int64_t bytes) {
        benchmark::internal::Benchmark* row =
            benchmark::RegisterBenchmark(name.c_str(), [run, bytes](benchmark::State& state) {
                Compare(state, run, bytes);
            })->UseManualTime();
        // The minimum applies to the SIMD kind's time alone; the plain kind's runs come on top of
        // it, so a row takes longer than 0.1 s.
        if (!IsShortRun())
            row->MinTime(0.1);
        row->Apply(ShortRun);
    };
    const auto shared = [](const std::string& name, Operation run, int64_t bytes) {
        benchmark::RegisterBenchmark(("Shared/" + name).c_str(), [run, bytes](benchmark::State& state) {
            Shared(state, run, bytes);
        })->Apply(ShortRun);
    };
    const int64_t bytes8 = Samples, bytes16 = 2 * int64_t(Samples);
    // Gives six rows, FilterMin8u/mask3 to FilterGradient8u/mask5.
    for (int32_t mask : {3, 5}) {
        const std::string suffix = "/mask" + std::to_string(mask);
        add(
            "FilterMin8u" + suffix,
            [&p, mask](BufferTools& t) {
                return t.FilterMin8u(p.a8.data(), p.out8.data(), Side, Side, mask, Pitch8, Pitch8);
            },
            bytes8);
        add(
            "FilterMax8u" + suffix,
            [&p, mask](BufferTools& t) {
                return t.FilterMax8u(p.a8.data(), p.out8.data(), Side, Side, mask, Pitch8, Pitch8);
            },
            bytes8);
        add(
            "FilterGradient8u" + suffix,
            [&p, mask](BufferTools& t) {
                return t.FilterGradient8u(p.a8.data(), p.out8.data(), Side, Side, mask, Pitch8, Pitch8);
            },
            bytes8);
    }
    add(
        "BlendMask8u",
        [&p](BufferTools& t) {
            return t.BlendMask8u(p.a8.data(), p.b8.data(), p.w8.data(), p.out8.data(), Side, Side, Pitch8,
                                 Pitch8, Pitch8, Pitch8);
        },
        bytes8);
    add(
        "BlendConstant8u",
        [&p](BufferTools& t) {
            return t.BlendConstant8u(p.a8.data(), p.b8.data(), 100, p.out8.data(), Side, Side, Pitch8, Pitch8,
                                     Pitch8);
        },
        bytes8);
    add(
        "BlendValue8u",
        [&p](BufferTools& t) {
            return t.BlendValue8u(p.a8.data(), 77, p.w8.data(), p.out8.data(), Side, Side, Pitch8, Pitch8,
                                  Pitch8);
        },
        bytes8);
    add(
        "BlendOnValue8u",
        [&p](BufferTools& t) {
            return t.BlendOnValue8u(77, p.b8.data(), p.w8.data(), p.out8.data(), Side, Side, Pitch8, Pitch8,
                                    Pitch8);
        },
        bytes8);
    add(
        "BlendMask16u",
        [&p](BufferTools& t) {
            // The pitches follow the order of the planes. The weights have one byte a sample,
            // hence Pitch8 in third place: with 1024 the last row would start at byte 511 * 1024 =
            // 523264, far past the plane's 262144 bytes.
            return t.BlendMask16u(p.a16.data(), p.b16.data(), p.w8.data(), p.out16.data(), Side, Side,
                                  Pitch16, Pitch16, Pitch8, Pitch16);
        },
        bytes16);
    add(
        "BlendConstant16u",
        [&p](BufferTools& t) {
            return t.BlendConstant16u(p.a16.data(), p.b16.data(), 100, p.out16.data(), Side, Side, Pitch16,
                                      Pitch16, Pitch16);
        },
        bytes16);
    add(
        "BlendValue16u",
        [&p](BufferTools& t) {
            // The value takes the place of the first source, so there is one pitch fewer. 40000 is
            // above 32767 and thus lies in the upper half of the unsigned range.
            return t.BlendValue16u(p.a16.data(), 40000, p.w8.data(), p.out16.data(), Side, Side, Pitch16,
                                   Pitch8, Pitch16);
        },
        bytes16);
    add(
        "BlendOnValue16u",
        [&p](BufferTools& t) {
            return t.BlendOnValue16u(40000, p.b16.data(), p.w8.data(), p.out16.data(), Side, Side, Pitch16,
                                     Pitch8, Pitch16);
        },
        bytes16);
    add(
        "MinMaxOf8u",
        [&p](BufferTools& t) {
            return t.MinMaxOf8u(p.a8.data(), p.b8.data(), p.out8.data(), p.more8.data(), Side, Side, Pitch8,
                                Pitch8, Pitch8, Pitch8);
        },
        2 * bytes8);
    add(
        "Convert8u16u",
        [&p](BufferTools& t) {
            return t.Convert8u16u(p.a8.data(), p.out16.data(), Side, Side, Pitch8, Pitch16);
        },
        bytes16);
    shared(
        "RGBToGray8u",
        [&p](BufferTools& t) {
            // Three separate planes serve as the colour channels, and one pitch covers them all.
            const uint8_t* planes[3] = {p.a8.data(), p.b8.data(), p.w8.data()};
            return t.RGBToGray8u(planes, p.out8.data(), Side, Side, Pitch8, Pitch8);
        },
        bytes8);
    shared(
        "MaxOf8u",
        [&p](BufferTools& t) {
            return t.MaxOf8u(p.a8.data(), p.b8.data(), p.out8.data(), Side, Side, Pitch8, Pitch8, Pitch8);
        },
        bytes8);
    shared(
        "MinOf8u",
        [&p](BufferTools& t) {
            return t.MinOf8u(p.a8.data(), p.b8.data(), p.out8.data(), Side, Side, Pitch8, Pitch8, Pitch8);
        },
        bytes8);
    shared(
        "Convert16u8u",
        [&p](BufferTools& t) {
            return t.Convert16u8u(p.c12.data(), p.out8.data(), Side, Side, Pitch16, Pitch8);
        },
        bytes8);
    shared(
        "Convert32f8u",
        [&p](BufferTools& t) {
            // The input pitch is 512 * 4 = 2048 bytes, a row of floats.
            return t.Convert32f8u(p.f32.data(), p.out8.data(), Side, Side, Side * 4, Pitch8);
        },
        bytes8);
    // Resize of a 512 x 512 slice to 512 x 512 (0 cubic, 1 linear, 2 nearest).
    for (int32_t method : {0, 1, 2})
        shared(
            "Resize16u/" + std::to_string(method),
            [&p, method](BufferTools& t) {
                // method is captured by value, as the loop variable is gone when the row runs.
                return t.Resize16u(p.c12.data(), p.out16.data(), Side, Side, Side, Side, method, Pitch16,
                                   Pitch16, 0, 65535);
            },
            bytes16);
}

// The comma expression runs the registration during static initialisation, before main can look
// for rows to run. The input planes are therefore built even if a filter leaves these rows out,
// and IsShortRun is asked before the command line is parsed.
const bool Registered = (RegisterComparisons(), true);

} // namespace
