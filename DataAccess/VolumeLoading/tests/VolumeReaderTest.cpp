// The volume reader on series and multi-frame files written by pydicom: sorting along the normal, the
// checks and their status codes, the messages of a read, cancel at each stage, and ".vol" files.
#include "VolumeFixtures.h"
#include "VolumeLoadingTestSupport.h"

#include "Volume/VolumeDataSetHelper.h"
#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/VeloSimpleVolumeDataSetHelper.h"
#include "VolumeLoading/VolumeReadCancel.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <type_traits>

#include <sys/inotify.h>
#include <unistd.h>

using namespace VolumeLoadingTest;

namespace {

class VolumeReader : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    }
    void SetUp() override {
        if (PydicomPython().empty())
            GTEST_SKIP() << "python3-pydicom is not installed";
    }
    std::vector<std::string> Fixture(const std::string& name, const std::vector<std::string>& options) {
        std::vector<std::string> files = MakeVolumeFixture(dir.File(name), options);
        EXPECT_FALSE(files.empty()) << name;
        return files;
    }
    OrvaneTest::ScopedTempDir dir;
};

// A fixture of the table of a test: its name and the fixture writer's options.
struct FixtureCase {
    const char* name;
    std::vector<std::string> options;
};

using Orvane::DataModule::DataAdapterModule::VolumeDataSetHelper;

// How often the file is opened while the work runs, as the kernel tells of it (an open and its close
// watched both: the kernel tells two events alike in a row once).
int OpensOf(const std::string& path, const std::function<void()>& work) {
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, path.c_str(), IN_OPEN | IN_CLOSE) < 0) {
        ADD_FAILURE() << "the opens of " << path << " cannot be watched";
        if (watch >= 0)
            ::close(watch);
        return -1;
    }
    work();
    int opens = 0;
    alignas(struct inotify_event) char events[16 * 1024];
    for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(events + at);
            opens += (event->mask & IN_OPEN) != 0 ? 1 : 0;
            at += static_cast<ssize_t>(sizeof(struct inotify_event) + event->len);
        }
    ::close(watch);
    return opens;
}

// The opens of one reading of the file's header, as every reader of it makes them.
int OpensOfOneHeaderReading(const std::string& path) {
    using namespace Orvane::DataModule::DataAdapterModule;
    return OpensOf(path, [&] {
        std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
        auto* file = dynamic_cast<DicomCodecModule::DicomFileDataAdapter*>(adapter.get());
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->OpenWithCharacterSet()) << path;
        file->Close(nullptr);
    });
}

using PixelRepresentationValue =
    Orvane::DataModule::CodedNumberDataType<Orvane::DataModule::PixelRepresentation::Enum>;

// The frames of a multi-frame file as the data module's own read hands them over, each in its slice.
struct FramesOfTheDataModule : VolumeDataSetHelper {
    explicit FramesOfTheDataModule(Orvane::DataModule::SOPClass::Enum sopClass =
                                       Orvane::DataModule::SOPClass::XRay3DCraniofacialImageStorage)
        : VolumeDataSetHelper(false, sopClass) {}
    bool CreateVolume(int32_t, int32_t, int32_t frames, int32_t, const PixelRepresentationValue&) override {
        slices.assign(static_cast<std::size_t>(frames), std::vector<uint8_t>());
        return true;
    }
    bool SetFrame(unsigned int index, const void* pixels, int32_t byteCount) override {
        if (index >= slices.size() || !slices[index].empty())
            return false;
        const auto* bytes = static_cast<const uint8_t*>(pixels);
        slices[index].assign(bytes, bytes + byteCount);
        return true;
    }
    void OnLoadCompleted() override {
        for (const std::vector<uint8_t>& slice : slices)
            voxels.insert(voxels.end(), slice.begin(), slice.end());
    }
    std::vector<std::vector<uint8_t>> slices;
    std::vector<uint8_t> voxels;
};

// What dciodvfy finds wrong with where an enhanced CT file places, directs, measures, rescales and
// windows its frames: each of these groups belongs in the shared item or in every frame's, never in
// both. Empty when the file is judged as an enhanced CT image and none of them is wrong.
std::string EnhancedCtGroupErrors(const std::string& file) {
    const std::string check = OrvaneTest::RunTool({"dciodvfy", file}, OrvaneTest::ToolErrors::Capture).output;
    if (check.find("EnhancedCTImage") == std::string::npos)
        return "not judged as an enhanced CT image:\n" + check;
    const char* const groups[] = {"PlanePosition",           "PlaneOrientation", "PixelMeasures",
                                  "PixelValueTransformation", "FrameVOILUT",
                                  "already used in SharedFunctionalGroupsSequence"};
    std::string errors;
    std::istringstream lines(check);
    for (std::string line; std::getline(lines, line);) {
        const bool wrong = line.rfind("Error", 0) == 0 &&
                           std::any_of(std::begin(groups), std::end(groups), [&line](const char* group) {
                               return line.find(group) != std::string::npos;
                           });
        if (wrong)
            errors += line + "\n";
    }
    return errors;
}

int Voxel(const RecordingObject& object, int x, int y, int z) {
    const auto& a = object.allocation;
    int16_t v = 0;
    std::memcpy(&v, &object.voxels[2 * ((static_cast<size_t>(z) * a.height + y) * a.width + x)], 2);
    return object.allocation.isSigned ? v : static_cast<uint16_t>(v);
}

} // namespace

TEST_F(VolumeReader, ReadsASeriesWithItsVoxelsAndDescription) {
    const std::vector<std::string> files = Fixture("plain", {});
    RecordingObject object;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&object, files));
    EXPECT_EQ(reader.GetStatus(), 0);
    EXPECT_EQ(object.allocation.width, 8);
    EXPECT_EQ(object.allocation.height, 6);
    EXPECT_EQ(object.allocation.depth, 4);
    EXPECT_EQ(object.allocation.bits, 16);
    EXPECT_TRUE(object.allocation.isSigned);
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 6; y += 5)
            for (int x = 0; x < 8; x += 7)
                ASSERT_EQ(Voxel(object, x, y, z), FixtureVoxel(x, y, z, true)) << x << "," << y << "," << z;
    const VeloVolumeDescription& d = object.description;
    EXPECT_EQ(d.patientId, "PID-7") << "quoted texts lose their quotes";
    EXPECT_EQ(d.patientName, "Phantom Test");
    EXPECT_EQ(d.studyDateTime, "2024-01-02 @ 03:04:05");
    EXPECT_EQ(d.manufacturer, "Fixture Maker");
    EXPECT_TRUE(d.volumeSeries);
    EXPECT_TRUE(d.spacingValid);
    EXPECT_DOUBLE_EQ(d.sliceThickness, 0.3);
    EXPECT_DOUBLE_EQ(d.windowCenter, 400);
    EXPECT_DOUBLE_EQ(d.windowWidth, 2000);
    EXPECT_DOUBLE_EQ(d.rescaleIntercept, -1024);
    EXPECT_DOUBLE_EQ(d.kvp, 90);
    EXPECT_TRUE(d.orientationValid);
    EXPECT_EQ(object.calls.back(), "SetDescription");
}

TEST_F(VolumeReader, SortsFiltersAndChecksSeries) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        bool reverseList;
        bool loads;
        int status;
        int depth;
    };
    const Case cases[] = {
        {"reversed", {}, true, true, 0, 4},
        {"tilted", {"--tilt", "30"}, true, true, 0, 4},
        {"duplicate", {"--duplicate"}, false, true, 0, 4},
        {"mixed", {"--other-series"}, false, true, 0, 4},
        {"gapped", {"--slices", "5", "--skip", "2"}, false, false, -3, 0},
        // One thickness apart along the normal, but each slice moved within its plane too.
        {"sheared", {"--shear", "0.05"}, false, false, -3, 0},
        {"sheared and tilted", {"--tilt", "30", "--shear", "0.05"}, true, false, -3, 0},
        {"anisotropic", {"--spacing", "0.2", "--thickness", "0.3"}, false, false, -6, 0},
        {"nearly isotropic", {"--spacing", "0.3", "--thickness", "0.3005"}, false, true, 0, 4},
        {"single slice", {"--slices", "1"}, false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> files = Fixture(c.name, c.options);
        if (c.reverseList)
            std::reverse(files.begin(), files.end());
        RecordingObject object;
        VeloCore::DCMReader reader;
        EXPECT_EQ(reader.Load(&object, files), c.loads);
        EXPECT_EQ(reader.GetStatus(), c.status);
        if (!c.loads) {
            EXPECT_TRUE(object.calls.empty()) << "a filtering failure comes before anything is created";
            continue;
        }
        ASSERT_EQ(object.allocation.depth, c.depth);
        // Ascending along the normal: slice z of the volume is the fixture's slice z.
        for (int z = 0; z < c.depth; ++z)
            EXPECT_EQ(Voxel(object, 1, 2, z), FixtureVoxel(1, 2, z, true)) << z;
    }
}

// A slice whose values are another rescale's fails the read as its frame is read (the refusals' own
// tests tell what it is told as): the reading helper's failure hook is told the file was unreadable, the
// slices before it were handed on, and the object is reset.
TEST_F(VolumeReader, ASliceThatFailsTheReadTellsTheFailureHookAndResetsTheObject) {
    const std::vector<std::string> files = Fixture("rescale for the hook", {"--last-intercept", "-2047"});
    struct FailureHook : VeloSimpleVolumeDataSetHelper {
        using VeloSimpleVolumeDataSetHelper::VeloSimpleVolumeDataSetHelper;
        void OnLoadFailed(const int32_t& status) override {
            statuses.push_back(status);
            VeloSimpleVolumeDataSetHelper::OnLoadFailed(status);
        }
        std::vector<int32_t> statuses;
    };
    RecordingObject hooked;
    FailureHook helper(files.front(), &hooked);
    EXPECT_FALSE(helper.ReadSeries(files, 0xFF));
    EXPECT_EQ(helper.statuses, std::vector<int32_t>{-2});
    EXPECT_EQ(helper.GetStatus(), 0) << "the filtering found nothing wrong";
    EXPECT_EQ(hooked.sliceIndices.size(), 3u) << "the slices before the odd one were handed on";
    EXPECT_EQ(hooked.calls.back(), "Reset");
}

// A copy of the file without the last `missing` bytes of its pixel data (the fixture's last element).
std::string CutCopy(const std::string& file, std::size_t missing, const std::string& copy) {
    const std::string bytes = OrvaneTest::ReadFile(file);
    OrvaneTest::WriteFile(copy, bytes.substr(0, bytes.size() - missing));
    return copy;
}

// A file that ends inside its pixel data gives no volume: the read fails with status -2 and a message
// naming the file and the bytes it lacks, and the object is reset without a description. The same
// files whole load to the fixture's voxels, and the header of the cut file still reads.
TEST_F(VolumeReader, AFileCutInsideItsPixelDataFailsTheReadNamingIt) {
    // Frames of the fixture: 6 rows of 8 two-byte voxels.
    const std::size_t frameBytes = 6 * 8 * 2;
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int depth;
        // The file cut, by its index in the list, and the bytes cut off its end.
        std::size_t cut;
        std::size_t missing;
        // What the message says the cut frame lacks.
        const char* lacks;
    };
    const Case cases[] = {
        {"series with a slice cut at 60 %",
         {"--slices", "20"},
         20,
         7,
         frameBytes * 4 / 10,
         "frame 1 lacks 38 of its 96 bytes"},
        {"multi-frame file cut in frame 2",
         {"--multiframe", "--slices", "4"},
         4,
         0,
         frameBytes * 3 / 2,
         "frame 3 lacks 48 of its 96 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> files = Fixture(c.name, c.options);
        ASSERT_GT(files.size(), c.cut);
        const bool multiFrame = c.options.front() == "--multiframe";
        {
            RecordingObject whole;
            VeloCore::DCMReader reader;
            ASSERT_TRUE(reader.Load(&whole, files));
            ASSERT_EQ(whole.allocation.depth, c.depth);
            for (int z = 0; z < c.depth; ++z)
                EXPECT_EQ(Voxel(whole, 7, 5, z), FixtureVoxel(7, 5, z, !multiFrame)) << z;
            EXPECT_EQ(reader.GetFailure(), "");
        }
        const std::string cut = CutCopy(files[c.cut], c.missing, dir.File(std::string(c.name) + " cut.dcm"));
        files[c.cut] = cut;
        RecordingChannel channel;
        RecordingObject object;
        VeloCore::DCMReader reader;
        EXPECT_FALSE(reader.Load(&object, files));
        EXPECT_EQ(reader.GetStatus(), -2);
        const std::string message = "The pixel data of " + cut + " are cut short: " + c.lacks;
        EXPECT_EQ(reader.GetFailure(), message);
        bool posted = false;
        for (const auto& e : channel.Take())
            posted = posted || e.text == message;
        EXPECT_TRUE(posted) << "the message reaches the user";
        ASSERT_FALSE(object.calls.empty());
        EXPECT_EQ(object.calls.back(), "Reset");
        EXPECT_EQ(std::count(object.calls.begin(), object.calls.end(), "SetDescription"), 0);
        EXPECT_EQ(
            std::count(object.sliceIndices.begin(), object.sliceIndices.end(), multiFrame ? 2 : int(c.cut)),
            0)
            << "the cut frame is never handed on";
        // Its header alone still reads.
        RecordingObject header;
        const bool filter = false;
        EXPECT_TRUE(reader.LoadDicomInto(&header, {cut}, &filter));
    }
}

TEST_F(VolumeReader, AnImageWithoutWindowGetsTheRangeOfItsBitsStored) {
    const std::vector<std::string> files = Fixture("window", {"--bits", "12", "--no-window", "--unsigned"});
    RecordingObject object;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&object, files));
    EXPECT_DOUBLE_EQ(object.description.windowCenter, 2048);
    EXPECT_DOUBLE_EQ(object.description.windowWidth, 4096);
    EXPECT_FALSE(object.allocation.isSigned);
    EXPECT_EQ(object.allocation.bits, 12);
}

TEST_F(VolumeReader, AMultiFrameFirstFileIsReadAlone) {
    std::vector<std::string> files = Fixture("multiframe", {"--multiframe", "--slices", "3"});
    const std::vector<std::string> others = Fixture("others", {});
    files.insert(files.end(), others.begin(), others.end());
    RecordingObject object;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&object, files));
    EXPECT_EQ(object.allocation.depth, 3);
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(Voxel(object, 7, 5, z), FixtureVoxel(7, 5, z, false)) << z;
    EXPECT_DOUBLE_EQ(object.description.sliceThickness, 0.3);
}

// A multi-frame file is read as the series of the same slices is: one whose frames' places jump, or
// move within their plane too, is refused with the spacing status before anything is created, since
// its volume would be shown evenly spaced; frames one slice thickness apart load, also from the last
// place to the first or without places of their own to judge.
TEST_F(VolumeReader, AMultiFrameFileWhoseFramesJumpIsRefusedAsTheSeriesOfItsSlicesIs) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        bool loads;
        int status;
        int depth;
        // Whether the series of the same slices is read too, to be answered alike.
        bool asSeries;
    };
    const Case cases[] = {
        {"jump", {"--slices", "5", "--skip", "2"}, false, -3, 0, true},
        {"jump after the first frame", {"--slices", "5", "--skip", "1"}, false, -3, 0, true},
        {"tilted jump", {"--slices", "5", "--skip", "3", "--tilt", "30"}, false, -3, 0, true},
        {"sheared", {"--shear", "0.05"}, false, -3, 0, true},
        {"even", {"--slices", "5"}, true, 0, 5, true},
        {"tilted", {"--slices", "5", "--tilt", "30"}, true, 0, 5, true},
        {"last place first", {"--slices", "5", "--reverse-frames"}, true, 0, 5, false},
        {"jump from the last place", {"--slices", "5", "--skip", "2", "--reverse-frames"}, false, -3, 0, false},
        // Frames that go back and forth along the normal are sorted as the series of their slices is,
        // and then judged alike.
        {"every second place first", {"--slices", "5", "--interleave-frames"}, true, 0, 5, true},
        {"every second place first, one left out",
         {"--slices", "6", "--skip", "2", "--interleave-frames"},
         false,
         -3,
         0,
         true},
        {"frames without places", {"--slices", "5", "--skip", "2", "--no-frame-positions"}, true, 0, 4, false},
        {"an enhanced CT's jump from the last place",
         {"--enhanced-ct", "--slices", "5", "--skip", "2", "--reverse-frames"},
         false,
         -3,
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = c.options;
        options.push_back("--multiframe");
        const std::vector<std::string> file = Fixture(std::string(c.name) + " frames", options);
        RecordingObject object;
        VeloCore::DCMReader reader;
        EXPECT_EQ(reader.Load(&object, file), c.loads);
        EXPECT_EQ(reader.GetStatus(), c.status);
        if (c.asSeries) {
            RecordingObject slices;
            VeloCore::DCMReader series;
            EXPECT_EQ(series.Load(&slices, Fixture(std::string(c.name) + " series", c.options)), c.loads);
            EXPECT_EQ(series.GetStatus(), c.status) << "the series of the same slices";
        }
        if (!c.loads) {
            EXPECT_TRUE(object.calls.empty()) << "refused before anything is created";
            continue;
        }
        ASSERT_EQ(object.allocation.depth, c.depth);
        EXPECT_EQ(object.calls.back(), "SetDescription");
    }

    // The data module's own reading of a multi-frame file judges the frames alike, when asked to.
    const std::vector<std::string> jump = Fixture("jump read by the data module", {"--multiframe", "--slices", "5",
                                                                                     "--skip", "2"});
    FramesOfTheDataModule judged;
    EXPECT_FALSE(judged.ReadMultiFrame(jump.front(), VolumeDataSetHelper::RegularSpacing));
    EXPECT_EQ(judged.GetStatus(), -3);
    EXPECT_TRUE(judged.slices.empty()) << "refused before the volume is created";
    FramesOfTheDataModule unjudged;
    EXPECT_TRUE(unjudged.ReadMultiFrame(jump.front(), 0)) << "the check is asked for";
    EXPECT_EQ(unjudged.slices.size(), 4u);

    // The jump is in the file as DCMTK reads it: the third frame lies two thicknesses on.
    if (!OrvaneTest::HaveTool("dcmdump")) {
        std::cout << "dcmdump is not installed: the fixture's frame positions are not checked\n";
        return;
    }
    std::istringstream dump(OrvaneTest::ToolOutput({"dcmdump", "+P", "0020,0032", jump.front()}));
    std::vector<std::string> positions;
    for (std::string line; std::getline(dump, line);) {
        const std::size_t open = line.find('['), close = line.find(']');
        if (open != std::string::npos && close != std::string::npos && close > open)
            positions.push_back(line.substr(open + 1, close - open - 1));
    }
    EXPECT_EQ(positions, (std::vector<std::string>{"0.0\\0.0\\0.0", "0.0\\0.0\\0.3", "0.0\\0.0\\0.9", "0.0\\0.0\\1.2"}));
}

// A multi-frame file whose voxels are no cubes is refused as the series of its slices is (the series
// with its status, the file as a file that cannot be read, with why), its pixel measures in its shared
// functional group or in its frames' own, an X-ray 3D file or an enhanced CT; nearly cubes load.
TEST_F(VolumeReader, AMultiFrameFileWhoseVoxelsAreNoCubesIsRefusedAsTheSeriesOfItsSlicesIs) {
    const FixtureCase cases[] = {
        {"pixel measures shared", {"--spacing", "0.2"}},
        {"pixel measures per frame", {"--spacing", "0.2", "--frame-measures"}},
        {"an enhanced CT", {"--spacing", "0.2", "--enhanced-ct"}},
        {"an enhanced CT, pixel measures per frame", {"--spacing", "0.2", "--enhanced-ct", "--frame-measures"}},
        {"nearly cubes", {"--thickness", "0.3005", "--frame-measures"}},
        {"nearly cubes, an enhanced CT", {"--thickness", "0.3005", "--enhanced-ct", "--frame-measures"}},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool cubes = std::string(c.name).rfind("nearly cubes", 0) == 0;
        std::vector<std::string> options = {"--slices", "5"};
        options.insert(options.end(), c.options.begin(), c.options.end());
        RecordingObject slices;
        VeloCore::DCMReader series;
        EXPECT_EQ(series.Load(&slices, Fixture(std::string(c.name) + " series", options)), cubes);
        EXPECT_EQ(series.GetStatus(), cubes ? 0 : -6) << "the series of the same slices";
        options.push_back("--multiframe");
        const std::vector<std::string> file = Fixture(std::string(c.name) + " frames", options);
        RecordingObject object;
        VeloCore::DCMReader reader;
        EXPECT_EQ(reader.Load(&object, file), cubes);
        EXPECT_EQ(reader.GetStatus(), cubes ? 0 : -2);
        EXPECT_EQ(reader.GetFailure().rfind("The voxels of " + file.front() + " are no cubes: ", 0) == 0,
                  !cubes)
            << reader.GetFailure();
        EXPECT_EQ(object.allocation.depth, cubes ? 5 : 0);
        FramesOfTheDataModule frames(VeloSimpleVolumeDataSetHelper::GetSopClassOfFile(file.front()));
        EXPECT_EQ(frames.ReadMultiFrame(file.front(), VolumeDataSetHelper::IsotropicVoxels), cubes)
            << "the data module's own read";
    }
}

// A multi-frame volume lies where the series of its slices lies: its slices stack along the normal
// as the frames' places do, whatever the file's order of them (from the last place to the first, as
// some scanners write them, or back and forth), so that it starts at its lowest frame's place; it
// takes its first frame's directions, and its first slice's pixel measures, where its shared functional
// group holds none (as most scanners write an enhanced volume), the shared group's where it holds them;
// spacing and voxels alike, read by the reader or by the data module alone, from an X-ray 3D file or an
// enhanced CT (whose rescale and window, kept in its shared group, are the series' too).
TEST_F(VolumeReader, AMultiFrameVolumeLiesWhereTheSeriesOfItsSlicesLies) {
    const std::vector<std::string> slices = {"--slices", "60",    "--unsigned", "--tilt", "30",
                                             "--origin", "-51.1", "-51.1",      "-39.9"};
    const std::vector<std::string> series = Fixture("series", slices);
    ASSERT_EQ(series.size(), 60u);
    RecordingObject reference;
    VeloCore::DCMReader seriesReader;
    ASSERT_TRUE(seriesReader.Load(&reference, series));
    const VeloVolumeDescription& r = reference.description;
    ASSERT_NEAR(r.position[0], -51.1, 1e-9);
    ASSERT_NEAR(r.position[1], -51.1, 1e-9);
    ASSERT_NEAR(r.position[2], -39.9, 1e-9);
    ASSERT_TRUE(r.orientationValid);
    ASSERT_NEAR(r.orientation[4], std::cos(30 * M_PI / 180), 1e-6) << "the tilted column direction";
    ASSERT_DOUBLE_EQ(r.rescaleIntercept, -1024);

    const FixtureCase cases[] = {
        {"places and directions per frame", {"--frame-orientations"}},
        {"places per frame, directions shared", {}},
        {"the first place shared", {"--no-frame-positions", "--shared-position"}},
        {"places and directions per frame, the last place first",
         {"--frame-orientations", "--reverse-frames"}},
        {"places per frame, the last place first", {"--reverse-frames"}},
        {"places per frame, every second place first", {"--interleave-frames"}},
        {"places and pixel measures per frame", {"--frame-measures"}},
        {"an enhanced CT, places and directions per frame", {"--enhanced-ct", "--frame-orientations"}},
        {"an enhanced CT, places per frame, directions shared", {"--enhanced-ct"}},
        {"an enhanced CT, the first place shared",
         {"--enhanced-ct", "--no-frame-positions", "--shared-position"}},
        {"an enhanced CT, places and directions per frame, the last place first",
         {"--enhanced-ct", "--frame-orientations", "--reverse-frames"}},
        {"an enhanced CT, places per frame, the last place first", {"--enhanced-ct", "--reverse-frames"}},
        {"an enhanced CT, places, directions and pixel measures per frame, the last place first",
         {"--enhanced-ct", "--frame-orientations", "--frame-measures", "--reverse-frames"}},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = slices;
        options.insert(options.end(), c.options.begin(), c.options.end());
        options.push_back("--multiframe");
        const std::vector<std::string> file = Fixture(c.name, options);
        const bool enhancedCt = std::find(options.begin(), options.end(), "--enhanced-ct") != options.end();
        if (enhancedCt && OrvaneTest::HaveTool("dciodvfy")) {
            EXPECT_EQ(EnhancedCtGroupErrors(file.front()), "") << "the fixture as dciodvfy judges it";
        }
        RecordingObject object;
        VeloCore::DCMReader reader;
        if (!reader.Load(&object, file)) {
            ADD_FAILURE() << "refused, status " << reader.GetStatus();
            continue;
        }
        ASSERT_EQ(object.allocation.depth, 60);
        EXPECT_EQ(object.voxels, reference.voxels);
        EXPECT_EQ(Voxel(object, 7, 5, 59), FixtureVoxel(7, 5, 59, false));
        FramesOfTheDataModule frames(VeloSimpleVolumeDataSetHelper::GetSopClassOfFile(file.front()));
        ASSERT_TRUE(frames.ReadMultiFrame(file.front(), VolumeDataSetHelper::RegularSpacing));
        EXPECT_EQ(frames.voxels, reference.voxels) << "the data module's own read";
        RecordingObject header;
        VeloCore::DCMReader headerReader;
        const bool filter = false;
        ASSERT_TRUE(headerReader.LoadDicomInto(&header, file, &filter));
        for (const VeloVolumeDescription* d : {&object.description, &header.description}) {
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(d->position[i], r.position[i], 1e-9) << "origin " << i;
            EXPECT_TRUE(d->orientationValid);
            for (int i = 0; i < 6; ++i)
                EXPECT_NEAR(d->orientation[i], r.orientation[i], 1e-9) << "direction " << i;
            EXPECT_TRUE(d->spacingValid);
            EXPECT_EQ(d->volumeSeries, r.volumeSeries) << "a volume of a modality the viewer knows";
            EXPECT_DOUBLE_EQ(d->columnSpacing, r.columnSpacing);
            EXPECT_DOUBLE_EQ(d->rowSpacing, r.rowSpacing);
            EXPECT_DOUBLE_EQ(d->sliceThickness, r.sliceThickness);
            if (enhancedCt) {
                EXPECT_DOUBLE_EQ(d->rescaleIntercept, r.rescaleIntercept);
                EXPECT_DOUBLE_EQ(d->rescaleSlope, r.rescaleSlope);
                EXPECT_DOUBLE_EQ(d->windowCenter, r.windowCenter);
                EXPECT_DOUBLE_EQ(d->windowWidth, r.windowWidth);
            }
        }
    }
}

TEST_F(VolumeReader, TheBitsAboveTheBitsStoredOfUnsignedSamplesAreNotTheirs) {
    // Such bits carry no part of the sample (older files keep overlay planes there): a voxel that took
    // them would show far brighter than the sample.
    const FixtureCase cases[] = {{"series", {"--unsigned", "--bits", "12", "--upper-bits"}},
                                 {"multi-frame", {"--multiframe", "--bits", "12", "--upper-bits"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> files = Fixture(c.name, c.options);
        RecordingObject object;
        VeloCore::DCMReader reader;
        ASSERT_TRUE(reader.Load(&object, files));
        ASSERT_EQ(object.allocation.depth, 4);
        EXPECT_FALSE(object.allocation.isSigned);
        for (int z = 0; z < 4; ++z)
            EXPECT_EQ(Voxel(object, 7, 5, z), FixtureVoxel(7, 5, z, false)) << z;
    }
}

TEST_F(VolumeReader, TheWordsOfABigEndianMultiFrameFileAreTurned) {
    const std::vector<std::string> files =
        Fixture("big endian", {"--multiframe", "--slices", "3", "--big-endian"});
    RecordingObject object;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&object, files));
    ASSERT_EQ(object.allocation.depth, 3);
    for (int z = 0; z < 3; ++z)
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(Voxel(object, x, y, z), FixtureVoxel(x, y, z, false)) << x << "," << y << "," << z;
}

TEST_F(VolumeReader, EmptyListsAndFilesThatAreNoVolumeGiveMinusTen) {
    RecordingChannel channel;
    RecordingObject object;
    VeloCore::DCMReader reader;
    EXPECT_FALSE(reader.Load(&object, {}));
    EXPECT_EQ(reader.GetStatus(), VeloCore::DCMReader::StatusNoVolume);
    EXPECT_TRUE(channel.Take().empty());
    const std::string text = dir.File("notes.txt");
    OrvaneTest::WriteFile(text, "not an image");
    EXPECT_FALSE(reader.Load(&object, {text}));
    EXPECT_EQ(reader.GetStatus(), VeloCore::DCMReader::StatusNoVolume);
    EXPECT_TRUE(object.calls.empty());
}

TEST_F(VolumeReader, AVolFileGoesThroughTheVolLoaderWhateverTheExtensionsCase) {
    std::string bytes(12, '\0');
    const int32_t size[3] = {2, 2, 3};
    std::memcpy(&bytes[0], size, 12);
    bytes.append(24, '\x01');
    for (const char* name : {"a.vol", "b.VOL"}) {
        OrvaneTest::WriteFile(dir.File(name), bytes);
        RecordingObject object;
        VeloCore::DCMReader reader;
        EXPECT_TRUE(reader.Load(&object, {dir.File(name)})) << name;
        EXPECT_EQ(reader.GetStatus(), 0) << name;
        EXPECT_EQ(object.allocation.depth, 3) << name;
    }
    OrvaneTest::WriteFile(dir.File("bad.vol"), bytes + "x");
    VeloCore::DCMReader reader;
    RecordingObject object;
    EXPECT_FALSE(reader.Load(&object, {dir.File("bad.vol")}));
    EXPECT_EQ(reader.GetStatus(), VeloCore::DCMReader::StatusNoVolume);
}

TEST_F(VolumeReader, PostsTheMessagesOfEachStageForNFiles) {
    const std::vector<std::string> files = Fixture("messages", {"--slices", "3"});
    RecordingChannel channel;
    RecordingObject object;
    VeloCore::DCMReader reader;
    ASSERT_TRUE(reader.Load(&object, files));
    std::vector<std::string> texts;
    std::vector<double> progress;
    for (const auto& e : channel.Take()) {
        texts.push_back(e.text);
        progress.push_back(e.progress);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Filtering dicom frames", "Filtering dicom frames", "Ready",
                                               "Filtering dicom frames", "Filtering dicom frames",
                                               "Filtering dicom frames", "Creating volume", "Ready",
                                               "Reading dicom frames", "Reading dicom frames", "Ready", "Ready"}));
    const std::vector<double> expected = {1.0 / 3, 2.0 / 3, -1, 0, 1.0 / 3, 2.0 / 3, -1, -1, 1.0 / 3, 2.0 / 3, -1, -1};
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(progress[i], expected[i]) << i;
}

TEST_F(VolumeReader, ACancelWhileFilteringGivesMinusFourAndWhileReadingFramesResets) {
    const std::vector<std::string> files = Fixture("cancel", {"--slices", "6"});
    {
        // The channel runs on the reading thread: a cancel posted from there stands for the GUI's.
        struct CancellingChannel : RecordingChannel {
            VeloCore::DCMReader* reader = nullptr;
            void Post(const VeloMessage& message) override {
                RecordingChannel::Post(message);
                if (message.GetText() == "Filtering dicom frames" && reader != nullptr) {
                    VeloCore::DCMReader* r = reader;
                    reader = nullptr;
                    r->Cancel();
                }
            }
        } channel;
        VeloCore::DCMReader reader;
        channel.reader = &reader;
        RecordingObject object;
        EXPECT_FALSE(reader.Load(&object, files));
        EXPECT_EQ(reader.GetStatus(), -4);
        EXPECT_TRUE(object.calls.empty());
    }
    VeloCore::DCMReader reader;
    RecordingObject object;
    object.atSlice = [&](int index) {
        if (index == 1)
            reader.Cancel();
    };
    EXPECT_FALSE(reader.Load(&object, files));
    EXPECT_EQ(reader.GetStatus(), 0);
    EXPECT_EQ(object.sliceIndices, (std::vector<int>{0, 1}));
    EXPECT_EQ(object.calls.back(), "Reset");
}

TEST_F(VolumeReader, ACancelStopsTheReadRunningThenAndNotAReadStartedAfterIt) {
    const std::vector<std::string> files = Fixture("two reads", {"--slices", "6"});
    // The process-wide cancel of the GUI, and the cancel of the first read's reader.
    for (const bool byReader : {false, true}) {
        SCOPED_TRACE(byReader ? "the reader's cancel" : "the process-wide cancel");
        VeloCore::DCMReader first, second;
        RecordingObject firstObject, secondObject;
        bool secondRead = false;
        firstObject.atSlice = [&](int index) {
            if (index != 0)
                return;
            if (byReader)
                first.Cancel();
            else
                VolumeReadCancel::CancelVolumeReads();
            // The second read starts after the cancel and ends while the first still runs, its
            // decoders waiting for the hand-over that this slice holds up.
            std::thread reading([&] { secondRead = second.Load(&secondObject, files); });
            reading.join();
        };
        EXPECT_FALSE(first.Load(&firstObject, files));
        EXPECT_EQ(firstObject.sliceIndices, std::vector<int>{0});
        EXPECT_EQ(firstObject.calls.back(), "Reset");
        EXPECT_TRUE(secondRead);
        EXPECT_EQ(secondObject.sliceIndices, (std::vector<int>{0, 1, 2, 3, 4, 5}));

        // The reader's next read is not stopped by the cancel of the one before.
        RecordingObject again;
        EXPECT_TRUE(first.Load(&again, files));
        EXPECT_EQ(again.sliceIndices.size(), 6u);
    }
}

TEST_F(VolumeReader, ACancelDuringTheDicomAttemptAlsoStopsTheVolAttemptOfTheSameLoad) {
    const std::vector<std::string> series = Fixture("vol attempt", {"--slices", "3"});
    // The first file of the list, named as a ".vol" file, is read as DICOM first; when the cancel
    // comes, its DICOM header was read, and it becomes a valid ".vol" file for the attempt that follows.
    std::vector<std::string> files = series;
    files.front() = dir.File("first.vol");
    OrvaneTest::WriteFile(files.front(), OrvaneTest::ReadFile(series.front()));
    std::string volBytes(12, '\0');
    const int32_t size[3] = {2, 2, 3};
    std::memcpy(&volBytes[0], size, 12);
    volBytes.append(24, '\x01');

    struct CancellingChannel : RecordingChannel {
        std::function<void()> atFirstFiltering;
        void Post(const VeloMessage& message) override {
            RecordingChannel::Post(message);
            if (message.GetText() == "Filtering dicom frames" && atFirstFiltering) {
                const std::function<void()> action = std::move(atFirstFiltering);
                atFirstFiltering = nullptr;
                action();
            }
        }
    } channel;
    VeloCore::DCMReader reader;
    channel.atFirstFiltering = [&] {
        reader.Cancel();
        OrvaneTest::WriteFile(files.front(), volBytes);
    };
    RecordingObject object;
    EXPECT_FALSE(reader.Load(&object, files));
    EXPECT_EQ(reader.GetStatus(), VeloCore::DCMReader::StatusNoVolume);
    EXPECT_TRUE(object.calls.empty());

    // Without a cancel the same list is read through the ".vol" attempt.
    VeloCore::DCMReader next;
    EXPECT_TRUE(next.Load(&object, files));
    EXPECT_EQ(object.allocation.depth, 3);
}

TEST_F(VolumeReader, AnExceptionOfTheObjectLeavesTheLoadWhileDecodersWaitForTheirTurn) {
    // Six slices let two decoders run ahead: the others wait for a turn the failed hand-over never gives.
    const std::vector<std::string> files = Fixture("throwing", {"--slices", "6"});
    VeloCore::DCMReader reader;
    RecordingObject object;
    object.atSlice = [](int index) {
        if (index == 0)
            throw std::runtime_error("no memory for the slice");
    };
    EXPECT_THROW(reader.Load(&object, files), std::runtime_error);
}

TEST_F(VolumeReader, ADescriptionOnlyReadCallsNothingButSetDescription) {
    const std::vector<std::string> files = Fixture("header", {"--slices", "3"});
    RecordingObject object;
    VeloCore::DCMReader reader;
    const bool filter = false;
    ASSERT_TRUE(reader.LoadDicomInto(&object, {files.front()}, &filter));
    EXPECT_EQ(object.calls, std::vector<std::string>{"SetDescription"});
    EXPECT_EQ(object.description.patientId, "PID-7");
}

// The description read alone takes its frame count, its description and the class the first file is
// read as from one reading of that file (opened as often as one reading of its header opens it): what
// the whole read describes, for a series and for a multi-frame file; a file that is no volume still
// answers minus ten and hands nothing on.
TEST_F(VolumeReader, TheDescriptionAloneIsWhatTheWholeReadDescribes) {
    for (const bool multiFrame : {false, true}) {
        std::vector<std::string> options{"--slices", "3"};
        if (multiFrame)
            options.push_back("--multiframe");
        const std::vector<std::string> files = Fixture(multiFrame ? "frames" : "series", options);
        RecordingObject whole, header;
        VeloCore::DCMReader reader;
        ASSERT_TRUE(reader.Load(&whole, files)) << multiFrame;
        const int once = OpensOfOneHeaderReading(files.front());
        ASSERT_GT(once, 0);
        EXPECT_EQ(OpensOf(files.front(), [&] { ASSERT_TRUE(reader.LoadDicomInto(&header, files, nullptr)); }), once)
            << multiFrame;
        EXPECT_EQ(reader.GetStatus(), 0);
        EXPECT_EQ(header.calls, std::vector<std::string>{"SetDescription"}) << multiFrame;
        const VeloVolumeDescription& a = whole.description;
        const VeloVolumeDescription& b = header.description;
        EXPECT_EQ(a.patientId, b.patientId) << multiFrame;
        EXPECT_EQ(a.patientName, b.patientName) << multiFrame;
        EXPECT_EQ(a.seriesUid, b.seriesUid) << multiFrame;
        EXPECT_EQ(a.volumeSeries, b.volumeSeries) << multiFrame;
        EXPECT_DOUBLE_EQ(a.sliceThickness, b.sliceThickness) << multiFrame;
        EXPECT_DOUBLE_EQ(a.rowSpacing, b.rowSpacing) << multiFrame;
        EXPECT_DOUBLE_EQ(a.windowCenter, b.windowCenter) << multiFrame;
        EXPECT_DOUBLE_EQ(a.windowWidth, b.windowWidth) << multiFrame;
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(a.position[i], b.position[i]) << multiFrame << " " << i;
    }
    const std::string text = dir.File("notes.txt");
    OrvaneTest::WriteFile(text, "not an image");
    RecordingObject object;
    VeloCore::DCMReader reader;
    EXPECT_FALSE(reader.LoadDicomInto(&object, {text}, nullptr));
    EXPECT_EQ(reader.GetStatus(), VeloCore::DCMReader::StatusNoVolume);
    EXPECT_TRUE(object.calls.empty());
}

TEST(VolumeFolders, OnlyFilesEndingInLowerCaseDcmAreListed) {
    OrvaneTest::ScopedTempDir dir;
    for (const char* name : {"a.DCM", "b.dcm", "dcm", "c.dcm.bak"})
        OrvaneTest::WriteFile(dir.File(name), "x");
    std::vector<std::string> files;
    ASSERT_TRUE(Orvane::DataModule::DataAdapterModule::VolumeDataSetHelper::ListDicomFiles(dir.Path(), files));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("b.dcm"), std::string::npos);
}

// The reader's module offers a type with no data, whose derived objects go through it whole.
static_assert(std::has_virtual_destructor_v<VeloCore::GUID> && sizeof(VeloCore::GUID) == sizeof(void*));

TEST(ReaderHelpers, MatricesUidsAndIntegerTexts) {
    double m[16], t[16];
    for (int i = 0; i < 16; ++i)
        m[i] = i;
    VeloCore::CopyMatrix4x4(m, t);
    EXPECT_TRUE(VeloCore::EqualMatrix4x4(m, t));
    VeloCore::TransposeMatrix4x4(t);
    EXPECT_EQ(t[1], 4);
    EXPECT_EQ(t[4], 1);
    EXPECT_EQ(t[3], 12);
    EXPECT_FALSE(VeloCore::EqualMatrix4x4(m, t));
    VeloCore::SetIdentityMatrix4x4(t);
    EXPECT_EQ(t[0] + t[5] + t[10] + t[15], 4);
    EXPECT_NE(VeloCore::GenerateUID(), VeloCore::GenerateUID());
    int v = 7;
    const struct {
        const char* text;
        int value;
    } cases[] = {{"42", 42}, {"-3x", -3}, {"x", 0}, {"", 0}};
    for (const auto& c : cases) {
        EXPECT_TRUE(VeloCore::StringToInt(c.text, v));
        EXPECT_EQ(v, c.value) << c.text;
    }
}
