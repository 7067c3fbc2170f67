#include "PixelKernels/LookUpKernels.h"
#include "PixelKernels/RunLookUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// A plane of 16-bit samples in rows of `pitch` bytes, with room for the 8-bit destination laid over it.
struct Plane {
    int32_t width, height, pitch;
    std::vector<uint8_t> bytes;
    Plane(int32_t w, int32_t h, int32_t padding)
        : width(w), height(h), pitch(2 * w + padding), bytes(size_t(pitch) * size_t(h) + 1, 0xA5) {}
    uint16_t* Row(int32_t y) { return reinterpret_cast<uint16_t*>(bytes.data() + ptrdiff_t(y) * pitch); }
};

enum class Kind { Window, Inverted, RandomRuns, FullRange, OneValue };

struct TableCase {
    const char* name;
    Kind kind;
    uint32_t entries;
    uint32_t runs; // for the window and random kinds
    bool accepted;
};

// A table of `entries` entries whose reachable part (the first 65536) holds the runs the case asks for.
std::vector<uint8_t> MakeTable(const TableCase& c, std::mt19937& random) {
    std::vector<uint8_t> t(c.entries);
    const uint32_t reach = std::min<uint32_t>(c.entries, 65536);
    switch (c.kind) {
    case Kind::Window:
    case Kind::Inverted: {
        // Flat ends around a ramp of `runs` levels; an inverted window falls instead of rising.
        const uint32_t low = reach / 5, width = std::max<uint32_t>(c.runs, reach * 3 / 5);
        for (uint32_t i = 0; i < c.entries; ++i) {
            const uint32_t level = i < low ? 0 : std::min<uint32_t>((i - low) * c.runs / width, c.runs - 1);
            const uint32_t v = level * 255 / std::max<uint32_t>(c.runs - 1, 1);
            t[i] = static_cast<uint8_t>(c.kind == Kind::Window ? v : 255 - v);
        }
        break;
    }
    case Kind::RandomRuns: {
        // `runs` runs of random lengths and entries, each unlike the one before it.
        std::vector<uint32_t> starts{0};
        while (starts.size() < c.runs)
            starts.push_back(1 + random() % (reach - 1));
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        for (uint32_t k = 1; k < reach && starts.size() < c.runs; ++k)
            if (!std::binary_search(starts.begin(), starts.end(), k))
                starts.insert(std::upper_bound(starts.begin(), starts.end(), k), k);
        uint8_t v = static_cast<uint8_t>(random());
        for (size_t r = 0; r < starts.size(); ++r) {
            const uint32_t end = r + 1 < starts.size() ? starts[r + 1] : reach;
            for (uint32_t i = starts[r]; i < end; ++i)
                t[i] = v;
            v = static_cast<uint8_t>(v + 1 + random() % 255);
        }
        // Entries no sample reaches change freely.
        for (uint32_t i = reach; i < c.entries; ++i)
            t[i] = static_cast<uint8_t>(random());
        break;
    }
    case Kind::FullRange:
        for (uint32_t i = 0; i < c.entries; ++i)
            t[i] = static_cast<uint8_t>(random());
        break;
    case Kind::OneValue:
        std::fill(t.begin(), t.end(), uint8_t(77));
        break;
    }
    return t;
}

// Samples anywhere in the 16-bit range, beyond the table among them, and at and next to every change
// of the table and both ends of the range.
void FillSamples(Plane& p, const std::vector<uint8_t>& table, std::mt19937& random) {
    std::vector<uint32_t> edges{0, 1, 65534, 65535, uint32_t(table.size() - 1), uint32_t(table.size())};
    for (uint32_t i = 1; i < std::min<size_t>(table.size(), 65536); ++i)
        if (table[i] != table[i - 1])
            edges.insert(edges.end(), {i - 1, i, i + 1});
    for (int32_t y = 0; y < p.height; ++y)
        for (int32_t x = 0; x < p.width; ++x) {
            const uint32_t r = random();
            const uint32_t v = r % 3 == 0 ? r >> 16 : edges[(r >> 8) % edges.size()];
            p.Row(y)[x] = static_cast<uint16_t>(std::min<uint32_t>(v, 65535));
        }
}

bool ExpectRunLookUp(const TableCase& c, int32_t width, int32_t height, bool inPlace) {
    std::mt19937 random(c.entries * 31 + c.runs + uint32_t(width) * 7 + uint32_t(inPlace));
    const std::vector<uint8_t> table = MakeTable(c, random);
    Plane src(width, height, 6);
    FillSamples(src, table, random);
    // The destination's rows are as long as the source's, so that a store past a row shows.
    std::vector<uint8_t> expected(size_t(src.pitch) * size_t(height), 9);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            expected[size_t(y) * size_t(src.pitch) + size_t(x)] =
                table[std::min<uint32_t>(src.Row(y)[x], c.entries - 1)];
    std::vector<uint8_t> separate(expected.size(), 9);
    uint8_t* dst = inPlace ? src.bytes.data() : separate.data();
    const std::vector<uint8_t> before(dst, dst + expected.size());
    const bool done = PixelKernels::LookUpByRuns(src.Row(0), dst, table.data(), c.entries, width, height,
                                                 src.pitch, src.pitch);
    const std::string what = std::string(c.name) + ", " + std::to_string(width) + " x " + std::to_string(height) +
                             (inPlace ? " in place" : "");
    EXPECT_EQ(done, c.accepted) << what;
    if (!done) {
        EXPECT_TRUE(std::equal(before.begin(), before.end(), dst)) << what << ": refused yet written";
        return false;
    }
    for (int32_t y = 0; y < height; ++y) {
        // In place, the bytes past each row's destination still hold the source.
        const size_t row = size_t(y) * size_t(src.pitch), count = inPlace ? size_t(width) : size_t(src.pitch);
        if (!std::equal(expected.begin() + ptrdiff_t(row), expected.begin() + ptrdiff_t(row + count), dst + row)) {
            ADD_FAILURE() << what << ": row " << y << " differs from table[min(sample, last)]";
            return false;
        }
    }
    return true;
}

const TableCase Tables[] = {
    {"12-bit window", Kind::Window, 4096, 256, true},
    {"16-bit window", Kind::Window, 65536, 256, true},
    {"8-bit window", Kind::Window, 256, 200, true},
    {"12-bit inverted window", Kind::Inverted, 4096, 256, true},
    {"16-bit inverted window", Kind::Inverted, 65536, 256, true},
    {"narrow window of 3 levels", Kind::Window, 4096, 3, true},
    {"256 random runs in 12 bits", Kind::RandomRuns, 4096, 256, true},
    {"256 random runs in 16 bits", Kind::RandomRuns, 65536, 256, true},
    {"100 random runs in 1000 entries", Kind::RandomRuns, 1000, 100, true},
    {"256 runs in 256 entries", Kind::RandomRuns, 256, 256, true},
    {"runs beyond the sample range do not count", Kind::RandomRuns, 70000, 256, true},
    {"one entry", Kind::OneValue, 1, 1, true},
    {"one value in 16 bits", Kind::OneValue, 65536, 1, true},
    {"257 random runs", Kind::RandomRuns, 4096, 257, false},
    {"random entries", Kind::FullRange, 4096, 0, false},
};

class RunLookUp : public testing::Test {
protected:
    void SetUp() override {
        if (!PixelKernels::RunLookUpAvailable())
            GTEST_SKIP() << "this processor lacks the 512-bit word and byte permutes the run search needs";
    }
};

TEST_F(RunLookUp, GivesTheTableEntryOfEverySampleForTablesOfUpTo256Runs) {
    const int32_t widths[] = {1, 31, 64, 65, 256, 300, 517};
    for (const TableCase& c : Tables)
        for (const int32_t width : widths)
            for (const bool inPlace : {false, true})
                if (!ExpectRunLookUp(c, width, 3, inPlace) && c.accepted)
                    return;
}

// A ramp of 300 levels rising but for one entry in each of 40 places: nearly monotone, yet too many runs.
TEST_F(RunLookUp, RefusesNearlyMonotoneTablesOfMoreThan256RunsAndTheGeneralLookUpStillServesThem) {
    std::vector<uint8_t> table(4096);
    for (uint32_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>(std::min<uint32_t>(i / 16, 255));
    for (uint32_t k = 0; k < 40; ++k)
        table[100 + k * 97] = static_cast<uint8_t>(table[100 + k * 97] + 1);
    Plane src(256, 20, 0);
    std::mt19937 random(3);
    FillSamples(src, table, random);
    std::vector<uint8_t> dst(256 * 20, 9);
    EXPECT_FALSE(PixelKernels::LookUpByRuns(src.Row(0), dst.data(), table.data(), 4096, 256, 20, src.pitch, 256));
    EXPECT_EQ(dst, std::vector<uint8_t>(256 * 20, 9));
    PixelKernels::LookUp(src.Row(0), dst.data(), table.data(), 4096, 256, 20, src.pitch, 256);
    for (int32_t y = 0; y < 20; ++y)
        for (int32_t x = 0; x < 256; ++x)
            ASSERT_EQ(dst[size_t(y) * 256 + size_t(x)], table[std::min<uint32_t>(src.Row(y)[x], 4095)])
                << x << ", " << y;
}

// Slices large enough for the look-up to take the run search give what the plain look-up gives.
TEST(LookUpOfSlices, WindowsLargeSlicesExactlyWhateverPathItTakes) {
    for (const TableCase& c : Tables) {
        std::mt19937 random(c.entries + c.runs);
        const std::vector<uint8_t> table = MakeTable(c, random);
        Plane src(512, 40, 10);
        FillSamples(src, table, random);
        std::vector<uint8_t> dst(512 * 40, 9);
        PixelKernels::LookUp(src.Row(0), dst.data(), table.data(), c.entries, 512, 40, src.pitch, 512);
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 512; ++x)
                ASSERT_EQ(dst[size_t(y) * 512 + size_t(x)], table[std::min<uint32_t>(src.Row(y)[x], c.entries - 1)])
                    << c.name << " at " << x << ", " << y;
    }
}

} // namespace
