/*
 * Checks the IPP back end against its five function tables and, where a fallback matters, against
 * the plain back end. A test switches a table off with ResetForTesting(true), after which Instance
 * answers null, and then asks the same back end object what still works. The tables outlive a
 * single test, so the fixture has to restore them before the next one runs. Other cases pin down
 * the version text, simultaneous first use, edge arguments and the answers on which the two back
 * ends disagree.
 */
#include "BufferTools/API_Table.h"
#include "BufferTools/BufferToolsGeneric.h"
#include "BufferTools/BufferToolsIPP.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace {

// Every case leaves all five tables made again.
class IppBackEnd : public testing::Test {
protected:
    // Runs after a failed assertion as well, so a table switched off in one case cannot leak into
    // the next.
    void TearDown() override {
        API_Table::ResetForTesting<API_IPPI>(false);
        API_Table::ResetForTesting<API_IPPJ>(false);
        API_Table::ResetForTesting<API_IPPCV>(false);
        API_Table::ResetForTesting<API_IPPCC>(false);
        API_Table::ResetForTesting<API_IPPS>(false);
    }
    // Built before a test body switches tables off, so the expectations after a reset hold only if
    // the back end looks at the tables when it is called, not just at construction.
    BufferToolsIPP ipp;
    BufferToolsGeneric plain{false};
};

TEST_F(IppBackEnd, TablesAreMadeOnceAndLinkedStatically) {
    EXPECT_EQ(API_Table::Instance<API_IPPI>(), API_Table::Instance<API_IPPI>());
    EXPECT_EQ(API_Table::Instance<API_IPPS>(), API_Table::Instance<API_IPPS>());
    const API_Base* tables[] = {API_Table::Instance<API_IPPI>(), API_Table::Instance<API_IPPJ>(),
                                API_Table::Instance<API_IPPCV>(), API_Table::Instance<API_IPPCC>(),
                                API_Table::Instance<API_IPPS>()};
    for (const API_Base* table : tables) {
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetLinkage(), "Static Lib");
    }
    EXPECT_STREQ(ipp.GetLinkage(), "Static Lib");
    EXPECT_TRUE(ipp.IsAvailable());
}

TEST_F(IppBackEnd, DescriptionJoinsTheVersionOfEveryTable) {
    const std::string description = ipp.GetDescription();
    // Five texts joined by commas give four commas, which also means that no single version text
    // may contain one.
    EXPECT_EQ(std::count(description.begin(), description.end(), ','), 4) << description;
    const IppLibraryVersion* v = API_Table::Instance<API_IPPI>()->ippiGetLibVersion();
    const std::string first = std::string(v->Name) + " " + v->Version + " " + v->BuildDate + " " +
                              std::to_string(v->major) + "." + std::to_string(v->minor) + "." +
                              std::to_string(v->majorBuild) + "." + std::to_string(v->build);
    // A search that may only start at 0 is a prefix test: it gives 0 on a match and npos
    // otherwise. The separator in the pattern proves that the first text ends there.
    EXPECT_EQ(description.rfind(first + ", ", 0), 0u) << description;
}

// The instance is shared by every thread: its texts must come out whole whoever asks first.
TEST_F(IppBackEnd, DescriptionAndLinkageStayWholeWhenManyThreadsAskAtOnce) {
    constexpr int threads = 16;
    std::atomic<bool> go{false};
    // Sized before the threads start, and each thread writes only its own slot, so no lock is
    // needed.
    std::vector<std::string> descriptions(threads), linkages(threads);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < 200; ++i) {
                const std::string linkage = ipp.GetLinkage();
                // The slot stays empty as long as the reads are right, so a wrong text seen early
                // is not hidden by later right ones.
                if (linkage != "Static Lib")
                    linkages[t] = linkage;
            }
            descriptions[t] = ipp.GetDescription();
        });
    go = true;
    for (std::thread& thread : pool)
        thread.join();
    // Asked only after the joins, so this thread cannot prepare the text ahead of the others.
    const std::string expected = ipp.GetDescription();
    EXPECT_EQ(std::count(expected.begin(), expected.end(), ','), 4) << expected;
    for (int t = 0; t < threads; ++t) {
        EXPECT_EQ(descriptions[t], expected);
        EXPECT_EQ(linkages[t], "");
    }
}

TEST_F(IppBackEnd, AFailedTableStaysMissingAndOnlyTheImageTableIsRequired) {
    API_Table::ResetForTesting<API_IPPCC>(true);
    EXPECT_EQ(API_Table::Instance<API_IPPCC>(), nullptr);
    // Null again on the second ask: a failed table is remembered as missing and not tried afresh.
    EXPECT_EQ(API_Table::Instance<API_IPPCC>(), nullptr);
    EXPECT_TRUE(ipp.IsAvailable());
    API_Table::ResetForTesting<API_IPPI>(true);
    // The same object answered true just before, so availability follows the current state of the
    // image table.
    EXPECT_FALSE(ipp.IsAvailable());
}

// Without the colour, vision or JPEG table those operations run other code with the same results;
// without the signal table the resize fails.
TEST_F(IppBackEnd, MissingTablesFallBackPerOperation) {
    API_Table::ResetForTesting<API_IPPCC>(true);
    API_Table::ResetForTesting<API_IPPCV>(true);
    API_Table::ResetForTesting<API_IPPJ>(true);
    API_Table::ResetForTesting<API_IPPS>(true);
    // An 8 x 5 image at pitch 8 takes 40 bytes, so each 120-byte output holds three planes end to
    // end and one comparison covers them all.
    std::vector<uint8_t> r(40), g(40), b(40), out1(120), out2(120);
    std::iota(r.begin(), r.end(), 0);
    std::iota(g.begin(), g.end(), 100);
    std::iota(b.begin(), b.end(), 200);
    const uint8_t* src[3] = {r.data(), g.data(), b.data()};
    uint8_t* d1[3] = {&out1[0], &out1[40], &out1[80]};
    uint8_t* d2[3] = {&out2[0], &out2[40], &out2[80]};
    EXPECT_TRUE(ipp.RGBToHLS8u(src, d1, 8, 5, 8, 8));
    EXPECT_TRUE(plain.RGBToHLS8u(src, d2, 8, 5, 8, 8));
    EXPECT_EQ(out1, out2);
    EXPECT_TRUE(ipp.RGBToYUV8u(src, d1, 8, 5, 8, 8));
    EXPECT_TRUE(plain.RGBToYUV8u(src, d2, 8, 5, 8, 8));
    EXPECT_EQ(out1, out2);
    // Gray fills only the first 40 bytes; the other 80 still hold the YUV planes, already found
    // equal.
    EXPECT_TRUE(ipp.RGBToGray8u(src, d1[0], 8, 5, 8, 8));
    EXPECT_TRUE(plain.RGBToGray8u(src, d2[0], 8, 5, 8, 8));
    EXPECT_EQ(out1, out2);
    float m1 = 0, s1 = 0, m2 = 0, s2 = 0;
    EXPECT_TRUE(ipp.MeanStdDev8u(r.data(), 8, 5, &m1, &s1, 8));
    EXPECT_TRUE(plain.MeanStdDev8u(r.data(), 8, 5, &m1 == &m2 ? &m1 : &m2, &s2, 8));
    EXPECT_EQ(m1, m2);
    EXPECT_EQ(s1, s2);
    EXPECT_TRUE(ipp.AbsDiff8u(r.data(), g.data(), d1[0], 8, 5, 8, 8, 8));
    EXPECT_EQ(d1[0][0], 100);
    EXPECT_FALSE(ipp.Resize8u(r.data(), d1[0], 8, 5, 4, 4, 1, 8, 8, 0, 255));
}

TEST_F(IppBackEnd, EdgeCases) {
    std::vector<uint8_t> src(64), dst(64, 9);
    // Samples 0 to 55 become 200 to 255 and samples 56 to 63 become 0 to 7, so no value occurs
    // twice.
    std::iota(src.begin(), src.end(), 200); // wraps past 255
    // Mask 1 copies the source.
    EXPECT_TRUE(ipp.FilterMin8u(src.data(), dst.data(), 8, 8, 1, 8, 8));
    EXPECT_EQ(dst, src);
    // A constant image has no gradient, frame included.
    std::vector<uint8_t> flat(64, 77);
    EXPECT_TRUE(ipp.FilterGradient8u(flat.data(), dst.data(), 8, 8, 3, 8, 8));
    EXPECT_EQ(dst, std::vector<uint8_t>(64, 0));
    // 300 bins: the first 256 are counted, the others are left as they were.
    std::vector<int32_t> histogram(300, -1);
    EXPECT_TRUE(ipp.Histogram8u(src.data(), 8, 8, 8, histogram.data(), 300));
    // 200 occurs once and 199 not at all. Reading 0 for 199 shows that counted bins are cleared
    // first, since they started at -1.
    EXPECT_EQ(histogram[200], 1);
    EXPECT_EQ(histogram[199], 0);
    EXPECT_EQ(histogram[256], -1);
    EXPECT_EQ(histogram[299], -1);
    // -300 subtracts 255.
    EXPECT_TRUE(ipp.AddC8u(src.data(), dst.data(), -300, 8, 8, 8, 8));
    EXPECT_EQ(dst, std::vector<uint8_t>(64, 0));
    // A 16-entry palette: samples beyond it read the last entry.
    uint8_t table[16];
    // table[i] is 50 + i, so a result tells which entry was read: 200 lies past the end and takes
    // entry 15, giving 65, while the wrapped 4 gives 54.
    std::iota(table, table + 16, 50);
    EXPECT_TRUE(ipp.ApplyLut8u(src.data(), dst.data(), table, 16, 8, 8, 8, 8));
    EXPECT_EQ(dst[0], 65);  // 200
    EXPECT_EQ(dst[60], 54); // 260 wrapped to 4
    EXPECT_FALSE(ipp.Rotate8u(src.data(), src.data(), 8, 8, 1, 8, 8));
    std::vector<uint16_t> words(16);
    EXPECT_FALSE(ipp.Mirror16u(words.data(), words.data(), 4, 4, 4, 8, 8));
    // A lower bound above the upper one is answered with -1, which no real count can be.
    EXPECT_EQ(ipp.CountInRange8u(src.data(), 8, 8, 10, 5, 8), -1);
    EXPECT_EQ(ipp.CountInRange8u(src.data(), 8, 8, -10, 500, 8), 64);
}

// The results that differ from the plain back end: regions without samples, which the primitives
// refuse; a histogram of 0 bins (fewer than two levels); the in-place threshold of the whole range,
// which does nothing and answers true; and a cubic resize whose window is upside down, which the
// final clamp refuses.
TEST_F(IppBackEnd, ListedDifferencesFromThePlainBackEnd) {
    std::vector<uint8_t> a(16, 3), b(16, 4);
    struct Row {
        const char* what;
        bool plainResult;
        bool ippResult;
    };
    int32_t histogram[1] = {5};
    const Row rows[] = {
        {"empty copy", plain.Copy8u(a.data(), b.data(), 0, 4, 4, 4),
         ipp.Copy8u(a.data(), b.data(), 0, 4, 4, 4)},
        {"empty set", plain.Set8u(b.data(), 4, 0, 1, 4), ipp.Set8u(b.data(), 4, 0, 1, 4)},
        {"empty filter", plain.FilterMax8u(a.data(), b.data(), 0, 4, 3, 4, 4),
         ipp.FilterMax8u(a.data(), b.data(), 0, 4, 3, 4, 4)},
        {"empty gradient", plain.FilterGradient8u(a.data(), b.data(), 4, 0, 3, 4, 4),
         ipp.FilterGradient8u(a.data(), b.data(), 4, 0, 3, 4, 4)},
        {"empty add", plain.AddC8u(a.data(), b.data(), 3, 0, 0, 4, 4),
         ipp.AddC8u(a.data(), b.data(), 3, 0, 0, 4, 4)},
        {"no bins", plain.Histogram8u(a.data(), 4, 4, 4, histogram, 0),
         ipp.Histogram8u(a.data(), 4, 4, 4, histogram, 0)},
        {"empty whole-range threshold", plain.ThresholdInPlace8u(b.data(), 0, 4, 0, 255, 0, 0, 4),
         ipp.ThresholdInPlace8u(b.data(), 0, 4, 0, 255, 0, 0, 4)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A row fails once both back ends give the same answer, so a change that closes a
        // difference has to drop its row here.
        EXPECT_NE(row.plainResult, row.ippResult);
    }
    EXPECT_TRUE(plain.Resize8u(a.data(), b.data(), 4, 4, 4, 4, 0, 4, 4, 200, 100));
    EXPECT_FALSE(ipp.Resize8u(a.data(), b.data(), 4, 4, 4, 4, 0, 4, 4, 200, 100));
}

} // namespace
