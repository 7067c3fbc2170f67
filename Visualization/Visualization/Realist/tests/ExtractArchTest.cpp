#include "ArchTestSupport.h"
#include "TestRecorders.h"

#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Realist/ArchAlgorithms.h"
#include "Visualization/Realist/AutoArchLine.h"
#include "Visualization/Realist/ExtractArch.h"
#include "Visualization/Realist/TemplateArch.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace ArchTestSupport;

// The phantom head's lower slices (up to just above its teeth), as a dental scan's field of view holds
// them: 256 x 256 of the head's 200 slices, the lower 80.
PhantomHead& DentalScan() {
    static PhantomHead head(256, 256, 200, 80);
    return head;
}

const std::vector<double>& AllReports() {
    static const std::vector<double> reports = {0.0, 0.05, 0.25, 0.35, 0.45, 0.55, 0.6,  0.65,
                                                0.7, 0.75, 0.8,  0.83, 0.85, 0.9,  0.95, 1.0};
    return reports;
}

std::vector<double> ReportsUpTo(double last) {
    std::vector<double> reports;
    for (double r : AllReports()) {
        reports.push_back(r);
        if (r == last)
            break;
    }
    return reports;
}

TEST(ArchExtraction, ReportsEveryStepAndStopsAtTheReportThatAsksToCancel) {
    const struct {
        const char* name;
        double cancelAt;
        bool found;
        bool pointsOut;
    } cases[] = {
        {"runs to its end", -1.0, true, true},
        {"a cancel at the first report reads nothing", 0.0, false, false},
        {"a cancel at 0.6 stops before the projection's hull", 0.6, false, false},
        {"a cancel at the last report fails with the points out", 1.0, false, true},
    };
    for (const auto& c : cases) {
        RecordingSink sink(c.cancelAt);
        AutoArch::ArchPoints points;
        EXPECT_EQ(AutoArch::ExtractArch(&DentalScan().volume, points, &sink), c.found) << c.name;
        EXPECT_EQ(sink.reports, c.cancelAt < 0 ? AllReports() : ReportsUpTo(c.cancelAt)) << c.name;
        EXPECT_EQ(!points.empty(), c.pointsOut) << c.name;
    }
}

TEST(ArchExtraction, RunsToItsEndWithoutASink) {
    AutoArch::ArchPoints points;
    EXPECT_TRUE(AutoArch::ExtractArch(&DentalScan().volume, points, nullptr));
    EXPECT_GE(points.size(), 2u);
}

TEST(ArchExtraction, ProjectsASingleSlice) {
    // The slice through the phantom's teeth, on its own.
    const PhantomHead& head = DentalScan();
    const int teeth = 60;
    CVolumeBuffer slice;
    slice.WrapData(head.volume.GetSlicePointer(teeth), {256, 256, 1}, 2, 12, false);
    AutoArch::ArchPoints points;
    ASSERT_TRUE(AutoArch::ExtractArch(&slice, points, nullptr));
    ASSERT_GE(points.size(), 2u);
    for (const AutoArch::ArchPoint& p : points)
        EXPECT_TRUE(p.x >= 0 && p.x < 256 && p.y >= 0 && p.y < 256) << p.x << ", " << p.y;
}

TEST(ArchExtraction, FailsWithoutAVolumeOfOneChannelOf16BitSamples) {
    RecordingSink sink;
    AutoArch::ArchPoints points;
    EXPECT_FALSE(AutoArch::ExtractArch(nullptr, points, &sink));
    EXPECT_TRUE(sink.reports.empty());

    CVolumeBuffer multiChannel({32, 32, 4}, 2, 12, false);
    multiChannel.channels = 2;
    EXPECT_FALSE(AutoArch::ExtractArch(&multiChannel, points, &sink));
    EXPECT_EQ(sink.reports, std::vector<double>{0.0});

    CVolumeBuffer bytes({32, 32, 4}, 1, 8, false);
    EXPECT_FALSE(AutoArch::ExtractArch(&bytes, points, nullptr));
    EXPECT_TRUE(points.empty());
}

TEST(ArchExtraction, VolumesWithoutAnArchFailCleanly) {
    const struct {
        const char* name;
        int bits;
        bool isSigned;
        std::function<int(int, int, int)> sample;
    } cases[] = {
        {"all zero", 12, false, [](int, int, int) { return 0; }},
        {"all negative", 16, true, [](int, int, int) { return -1000; }},
        {"signed noise", 16, true, [](int x, int y, int z) { return ((x * 7 + y * 13 + z * 29) & 0x0FFF) - 2048; }},
        {"one bright block", 12, false, [](int x, int y, int) { return x > 20 && x < 40 && y > 20 && y < 40 ? 3000 : 0; }},
    };
    for (const auto& c : cases) {
        CVolumeBuffer volume({64, 64, 6}, 2, c.bits, c.isSigned);
        Fill(volume, c.sample);
        AutoArch::ArchPoints points;
        // Whatever it answers, it answers without leaving its arrays (the sanitizers watch).
        if (AutoArch::ExtractArch(&volume, points, nullptr)) {
            EXPECT_GE(points.size(), 1u) << c.name;
        }
    }
}

// The arch line of the phantom as the facade computes it: the installed algorithm under the guard of
// the automatic arch line.
Visualization::ArchLine ArchLineOf(const CVolumeBuffer& volume, bool second, bool& found) {
    IArchAlgorithms* installed = Visualization::Services::ArchAlgorithms().Peek();
    Visualization::ArchAlgorithm algorithm = [installed, second](const CVolumeBuffer& v, std::vector<Vector2d>& points,
                                                                 FilterProgress& progress) {
        return installed != nullptr && installed->FindArch(second, v, points, progress);
    };
    Visualization::ArchLine line;
    found = Visualization::ComputeArchLine(algorithm, volume, nullptr, {}, line);
    return line;
}

TEST(ArchOnPhantom, TheTracedArchFollowsTheJawsCentreLine) {
    const Orvane::ServiceToken installed = AutoArch::InstallArchAlgorithms();
    TestRecorders::RecordingNotification notification;
    const PhantomHead& head = DentalScan();
    bool found = false;
    const Visualization::ArchLine line = ArchLineOf(head.volume, false, found);
    ASSERT_TRUE(found);
    ASSERT_GE(line.curve.size(), 4u);
    for (const Vector3d& p : line.curve) {
        EXPECT_TRUE(p.x >= 0 && p.x < 256 && p.y >= 0 && p.y < 256) << p.x << ", " << p.y;
        EXPECT_LT(head.DistanceFromJaw({p.x, p.y}), 2.0) << p.x << ", " << p.y;
        EXPECT_EQ(p.z, 40.0);
    }
    EXPECT_TRUE(notification.CallsOf("OnCreation").empty());
    EXPECT_EQ(notification.progress.size(), AllReports().size());
}

TEST(ArchOnPhantom, TheTemplateIsBentOntoTheJawsFrontAndEnds) {
    const Orvane::ServiceToken installed = AutoArch::InstallArchAlgorithms();
    TestRecorders::RecordingNotification notification;
    const PhantomHead& head = DentalScan();
    bool found = false;
    const Visualization::ArchLine line = ArchLineOf(head.volume, true, found);
    ASSERT_TRUE(found);
    ASSERT_EQ(line.curve.size(), 13u);
    // The template is an anatomical arch, about twice as deep for its width as the phantom's parabola,
    // and its ends lie on the band row (here the middle row, below the phantom's shallow arch): between
    // its landmarks its points stay within a sixteenth of the image of the jaw's centre line, not on it.
    for (const Vector3d& p : line.curve) {
        EXPECT_TRUE(p.x >= 0 && p.x < 256 && p.y >= 0 && p.y < 256) << p.x << ", " << p.y;
        EXPECT_LT(head.DistanceFromJaw({p.x, p.y}), 16.0) << p.x << ", " << p.y;
    }
    // The front: in the middle, on the jaw's bone (0.09 of the half size, 11.5 pixels, either side of
    // its centre line) at its outer edge, where 2 % of the bright samples lie in front of it.
    const Vector3d& front = line.curve[6];
    EXPECT_NEAR(front.x, 127.5, 1.5);
    EXPECT_LT(head.DistanceFromJaw({front.x, front.y}), 11.5);
    EXPECT_LT(front.y, (1.0 - 0.55) * 128 - 0.5);
    // The ends: at the columns where the jaw's bone ends (0.62 of the half size from the middle).
    EXPECT_NEAR(line.curve[0].x, (1.0 - 0.62) * 128 - 0.5, 3.0);
    EXPECT_NEAR(line.curve[12].x, (1.0 + 0.62) * 128 - 0.5, 3.0);
    EXPECT_EQ(notification.progress.size(), 5u);
}

TEST(ArchOnPhantom, TheAlgorithmsAreInstalledUntilTheTokenGoes) {
    IArchAlgorithms* before = Visualization::Services::ArchAlgorithms().Peek();
    {
        const Orvane::ServiceToken installed = AutoArch::InstallArchAlgorithms();
        EXPECT_NE(dynamic_cast<AutoArch::ArchAlgorithms*>(Visualization::Services::ArchAlgorithms().Peek()), nullptr);
    }
    EXPECT_EQ(Visualization::Services::ArchAlgorithms().Peek(), before);
}

} // namespace
