#include "VolumeLoadingTestSupport.h"

#include "VolumeLoading/VolumeReadCancel.h"
#include "VolumeLoading/VolumeReadReporter.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace VolumeLoadingTest;

namespace {

struct Expected {
    const char* text;
    double progress;
};

void ExpectMessages(const std::vector<RecordingChannel::Entry>& got, const std::vector<Expected>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].text) << "message " << i;
        EXPECT_DOUBLE_EQ(got[i].progress, expected[i].progress) << "message " << i;
        EXPECT_TRUE(got[i].queued) << "message " << i << " must be queued for the GUI thread";
    }
}

class VolumeReporting : public ::testing::Test {
protected:
    RecordingChannel channel;
};

} // namespace

TEST_F(VolumeReporting, ReportsEveryStageOfASeriesReadAndEndsEachPassWithReady) {
    RecordingObject object;
    VolumeReadReporter reporter(&object);
    const int n = 3;
    for (int done = 1; done <= n; ++done)
        ASSERT_TRUE(reporter.FilterProgress(done, n));
    for (int done = 0; done < n; ++done)
        ASSERT_TRUE(reporter.FilterProgress(done, n));
    ASSERT_TRUE(reporter.CreateVolume(4, 2, n, 12, true));
    const uint16_t slice[8] = {};
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(reporter.ReadFrame(i, slice, sizeof slice));
    reporter.Complete(VeloVolumeDescription());

    ExpectMessages(channel.Take(), {{"Filtering dicom frames", 1.0 / 3},
                                    {"Filtering dicom frames", 2.0 / 3},
                                    {"Ready", -1},
                                    {"Filtering dicom frames", 0.0},
                                    {"Filtering dicom frames", 1.0 / 3},
                                    {"Filtering dicom frames", 2.0 / 3},
                                    {"Creating volume", -1},
                                    {"Ready", -1},
                                    {"Reading dicom frames", 1.0 / 3},
                                    {"Reading dicom frames", 2.0 / 3},
                                    {"Ready", -1},
                                    {"Ready", -1}});
    EXPECT_EQ(object.calls, (std::vector<std::string>{"AllocateVolume", "SetSlice", "SetSlice", "SetSlice",
                                                      "SetDescription"}));
    EXPECT_EQ(object.allocation.width, 4);
    EXPECT_EQ(object.allocation.height, 2);
    EXPECT_EQ(object.allocation.bits, 12);
    EXPECT_TRUE(object.allocation.isSigned);
}

TEST_F(VolumeReporting, ASingleFrameVolumePostsReadyAtOnce) {
    RecordingObject object;
    VolumeReadReporter reporter(&object);
    ASSERT_TRUE(reporter.CreateVolume(2, 2, 1, 16, false));
    channel.Take();
    const uint16_t slice[4] = {};
    ASSERT_TRUE(reporter.ReadFrame(0, slice, sizeof slice));
    ExpectMessages(channel.Take(), {{"Ready", -1}});
}

TEST_F(VolumeReporting, ACancelStopsFilteringAndFramesWithoutTouchingTheObject) {
    RecordingObject object;
    VolumeReadReporter reporter(&object);
    ASSERT_TRUE(reporter.CreateVolume(2, 2, 3, 16, false));
    const uint16_t slice[4] = {};
    ASSERT_TRUE(reporter.ReadFrame(0, slice, sizeof slice));
    channel.Take();

    const VolumeReadCancel::ReadToken before;
    VolumeReadCancel::CancelVolumeReads();
    ExpectMessages(channel.Take(), {{"Ready", -1}});
    EXPECT_TRUE(VolumeReadCancel::IsVolumeReadCancelled(before));
    EXPECT_FALSE(reporter.ReadFrame(1, slice, sizeof slice));
    EXPECT_FALSE(reporter.FilterProgress(1, 3));
    EXPECT_TRUE(channel.Take().empty()) << "a cancelled read posts nothing more";
    EXPECT_EQ(object.sliceIndices, std::vector<int>{0});

    // A read that starts later is not stopped by the cancel, nor does it take the cancel back from
    // the read still running.
    RecordingObject laterObject;
    VolumeReadReporter later(&laterObject);
    EXPECT_TRUE(later.FilterProgress(1, 3));
    EXPECT_TRUE(later.CreateVolume(2, 2, 3, 16, false));
    EXPECT_TRUE(later.ReadFrame(0, slice, sizeof slice));
    EXPECT_FALSE(reporter.ReadFrame(2, slice, sizeof slice));
    EXPECT_EQ(object.sliceIndices, std::vector<int>{0});
}

TEST_F(VolumeReporting, TheCancelOfAReaderStopsOnlyTheReadThatWatchesIt) {
    std::atomic<bool> readerCancel{false};
    RecordingObject watchingObject, otherObject;
    VolumeReadReporter watching(&watchingObject, VolumeReadCancel::ReadToken(&readerCancel));
    VolumeReadReporter other(&otherObject);
    const uint16_t slice[4] = {};
    for (VolumeReadReporter* reporter : {&watching, &other})
        ASSERT_TRUE(reporter->CreateVolume(2, 2, 3, 16, false));
    ASSERT_TRUE(watching.ReadFrame(0, slice, sizeof slice));
    readerCancel = true;
    EXPECT_FALSE(watching.ReadFrame(1, slice, sizeof slice));
    EXPECT_FALSE(watching.FilterProgress(1, 3));
    EXPECT_TRUE(other.ReadFrame(0, slice, sizeof slice));
    EXPECT_TRUE(other.FilterProgress(1, 3));
    EXPECT_EQ(watchingObject.sliceIndices, std::vector<int>{0});
}

TEST_F(VolumeReporting, ARefusedSliceStopsTheReadAndAnAbortResetsTheObject) {
    RecordingObject object;
    object.refuseSlice = 1;
    VolumeReadReporter reporter(&object);
    ASSERT_TRUE(reporter.CreateVolume(2, 2, 3, 16, false));
    const uint16_t slice[4] = {};
    EXPECT_TRUE(reporter.ReadFrame(0, slice, sizeof slice));
    EXPECT_FALSE(reporter.ReadFrame(1, slice, sizeof slice));
    reporter.Abort();
    EXPECT_EQ(object.calls.back(), "Reset");
}

TEST_F(VolumeReporting, WithoutAnObjectTheReadRunsAgainstACallbackThatAcceptsAll) {
    VolumeReadReporter reporter(nullptr);
    EXPECT_TRUE(reporter.CreateVolume(2, 2, 2, 16, false));
    const uint16_t slice[4] = {};
    EXPECT_TRUE(reporter.ReadFrame(0, slice, sizeof slice));
    EXPECT_TRUE(reporter.ReadFrame(1, slice, sizeof slice));
    reporter.Complete(VeloVolumeDescription());
    EXPECT_EQ(channel.Take().size(), 5u) << "messages are posted as usual";
}

TEST(VolumeDescription, QuotedTextsLoseTheirQuotesOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"'ABC'", "ABC"},       {"'", "'"},           {"''", "''"},       {"'A'B'", "A'B"},
        {"ABC'", "ABC'"},       {"'AB", "'AB"},       {"", ""},           {"'A' trailing", "A"},
        {"plain text", "plain text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VeloVolumeDescription::Unquote(c.in), c.out) << c.in;
}

TEST(VolumeDescription, StartsWithIdentityMatrixUnitSlopeAndNoValidity) {
    VeloVolumeDescription d;
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(d.matrix[i], i % 5 == 0 ? 1.0 : 0.0);
    EXPECT_EQ(d.rescaleSlope, 1.0);
    EXPECT_EQ(d.windowWidth, 1.0);
    EXPECT_FALSE(d.matrixValid || d.orientationValid || d.spacingValid || d.volumeSeries);
}
