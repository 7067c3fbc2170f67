// The synthetic head: its tissues where a head has them, its files valid for dciodvfy and read back by
// the volume reader to the same voxels, and the two programs of the README's command.
#include "PhantomVolume.h"

#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/VeloMedicalObject3DCallback.h"
#include "VolumeLoading/VeloVolumeDescription.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace {

using namespace Orvane::DataModule;
using OrvaneTest::RunTool;
using OrvaneTest::ToolErrors;

// A 3D object that keeps what the reader gives it; in place, it lets the reader decode into its slices.
class KeptVolume : public VeloMedicalObject3DCallback {
public:
    // Without offered slices GetSliceBuffer returns null, and the reader has to bring each slice
    // in memory of its own.
    explicit KeptVolume(bool offerSlices = false) : inPlace(offerSlices) {}
    // Sizes are kept in samples here, not bytes, hence the factor 2 wherever a byte count is
    // compared. The bit depth and sign are ignored.
    bool AllocateVolume(int width, int height, int depth, int, bool) override {
        voxels.assign(static_cast<std::size_t>(width) * height * depth, 0);
        sliceSize = static_cast<std::size_t>(width) * height;
        return true;
    }
    // Records the order of the calls and whether the data already lies in its final place. In that
    // case nothing is copied, since memcpy must not be given overlapping ranges.
    bool SetSlice(int index, const void* data, int64_t byteCount) override {
        if (static_cast<std::size_t>(byteCount) != sliceSize * 2)
            return false;
        order.push_back(index);
        uint16_t* slice = voxels.data() + sliceSize * static_cast<std::size_t>(index);
        if (data == slice)
            ++foundInPlace;
        else
            std::memcpy(slice, data, sliceSize * 2);
        return true;
    }
    void* GetSliceBuffer(int index, int64_t byteCount) override {
        // The negative check comes before the cast to an unsigned type. For 40 x 32 x 6 a slice
        // has 1280 samples and the volume 7680: index 5 starts at 6400 and is accepted, index 6
        // starts at 7680 and is refused.
        if (!inPlace || static_cast<std::size_t>(byteCount) != sliceSize * 2 || index < 0 ||
            static_cast<std::size_t>(index) * sliceSize >= voxels.size())
            return nullptr;
        return voxels.data() + sliceSize * static_cast<std::size_t>(index);
    }
    bool SetDescription(const VeloVolumeDescription& value) override {
        description = value;
        return true;
    }
    bool Reset() override { return true; }
    const bool inPlace;
    std::vector<uint16_t> voxels;
    std::size_t sliceSize = 0;
    std::vector<int> order;
    int foundInPlace = 0;
    VeloVolumeDescription description;
};

// The sample at a point given in the head's half sizes (-1..1 on each axis).
uint16_t Sample(const PhantomVolume& phantom, int columns, int rows, int slices, double x, double y, double z) {
    // Maps -1..1 to 0..size: with 128 samples 0.0 gives 64 and 0.98 gives 126. Exactly 1.0 would
    // give 128, one past the end, so the result is clamped to 127.
    auto index = [](double n, int size) { return std::clamp(static_cast<int>((n + 1.0) * 0.5 * size), 0, size - 1); };
    return phantom.At(index(x, columns), index(y, rows), index(z, slices));
}

TEST(Phantom, HasItsTissuesWhereAHeadHasThem) {
    const int columns = 128, rows = 128, slices = 64;
    const PhantomVolume phantom(columns, rows, slices, 7);
    // The ranges leave room for the noise around each tissue's value; only the air must be exact,
    // as it carries no noise in these samples.
    const struct {
        const char* where;
        double x, y, z;
        int low, high;
    } cases[] = {
        {"air outside", 0.98, 0.98, 0.98, 0, 0},
        {"soft tissue inside", 0.0, 0.1, 0.3, 960, 1170},
        {"skull at the side", 0.82, 0.0, 0.2, 2050, 2350},
        {"jaw bone below the teeth", 0.02, -0.55, -0.65, 2050, 2350},
    };
    for (const auto& c : cases) {
        const int value = Sample(phantom, columns, rows, slices, c.x, c.y, c.z);
        EXPECT_GE(value, c.low) << c.where;
        EXPECT_LE(value, c.high) << c.where;
    }
    // Teeth of enamel stand in a row along the front of the arch.
    int teeth = 0;
    // Remembers whether the previous column was enamel, so that a tooth several voxels wide is
    // counted once.
    bool inTooth = false;
    for (int x = 0; x < columns; ++x) {
        // The centre of column x in the head's coordinates, which Sample maps back to the same
        // column: x = 64 gives 0.0078125, and that gives 64.5, cut to 64.
        const double xn = 2.0 * (x + 0.5) / columns - 1.0;
        // The line follows the curve of the arch: y is -0.55 in the middle and -0.275 at xn = 0.5.
        // The threshold of 3000 lies between bone at about 2200 and enamel at about 3500.
        const bool enamel = Sample(phantom, columns, rows, slices, xn, -0.55 + 1.1 * xn * xn, -0.42) > 3000;
        // Counts only the step into enamel: columns of no, yes, yes, no, yes make two teeth.
        teeth += enamel && !inTooth ? 1 : 0;
        inTooth = enamel;
    }
    EXPECT_GE(teeth, 8);
    // The same size and seed give the same voxels; another seed other noise.
    const PhantomVolume again(columns, rows, slices, 7);
    // The voxels are computed on several threads, so this also fails if the noise comes to depend
    // on how the work was divided.
    EXPECT_EQ(again.GetVoxels(), phantom.GetVoxels());
    const PhantomVolume other(columns, rows, slices, 8);
    EXPECT_NE(other.GetVoxels(), phantom.GetVoxels());
}

class PhantomFiles : public ::testing::Test {
protected:
    // Runs once before the tests of this fixture, for the reader used inside this process. The two
    // programs register the adapter in their own main.
    static void SetUpTestSuite() { DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter(); }
    OrvaneTest::ScopedTempDir dir;
};

TEST_F(PhantomFiles, ReadBackToTheSameVoxelsAndPassTheIodCheck) {
    // Three different sizes, so that exchanged axes cannot pass unnoticed.
    const PhantomVolume phantom(40, 32, 6);
    const TransferSyntax::Enum lossless = TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
    const struct {
        const char* name;
        const TransferSyntax::Enum* syntax;
        bool multiFrame;
    } cases[] = {{"ct native", nullptr, false},
                 {"ct lossless", &lossless, false},
                 {"x3d native", nullptr, true},
                 {"x3d lossless", &lossless, true}};
    // Numbers the outputs so that no case overwrites another in the shared folder: the bases are
    // s0_ and s1_, then head2.dcm and head3.dcm.
    int n = 0;
    for (const auto& c : cases) {
        std::vector<std::string> files;
        if (c.multiFrame) {
            const std::string path = dir.File("head" + std::to_string(n++) + ".dcm");
            ASSERT_TRUE(phantom.WriteXRay3D(path, c.syntax)) << c.name;
            files = {path};
        } else {
            files = phantom.WriteCtSeries(dir.File("s" + std::to_string(n++) + "_"), c.syntax);
            ASSERT_EQ(files.size(), 6u) << c.name;
        }
        // An object that copies each slice, and one whose slices the frames are decoded into: the same
        // voxels, handed over in volume order.
        for (const bool inPlace : {false, true}) {
            // A new object and a new reader for each load, so the recorded order and the in-place
            // count start from nothing.
            KeptVolume volume(inPlace);
            VeloCore::DCMReader reader;
            ASSERT_TRUE(reader.Load(&volume, files)) << c.name << " status " << reader.GetStatus();
            // Exact equality is right for the compressed cases too, because the syntax is
            // lossless.
            EXPECT_EQ(volume.voxels, phantom.GetVoxels()) << c.name << (inPlace ? " in place" : "");
            EXPECT_EQ(volume.order, std::vector<int>({0, 1, 2, 3, 4, 5})) << c.name;
            // Shows that the offered slices were really used: all six arrive at their own address
            // in place, and none does when no slice is offered.
            EXPECT_EQ(volume.foundInPlace, inPlace ? 6 : 0) << c.name;
            EXPECT_EQ(volume.description.patientName, "Phantom Head") << c.name;
            EXPECT_DOUBLE_EQ(volume.description.sliceThickness, 0.2) << c.name;
        }
        // Where the checker is not installed only this last part is left out; the comparisons
        // above have already run for the case.
        if (!OrvaneTest::HaveTool("dciodvfy"))
            continue;
        const OrvaneTest::ToolResult check = RunTool({"dciodvfy", files.front()}, ToolErrors::Capture);
        std::istringstream lines(check.output);
        // rfind with position 0 matches only at the start of the line, so a line fails only if it
        // begins with "Error"; warnings pass. One file stands for the whole series.
        for (std::string line; std::getline(lines, line);)
            EXPECT_NE(line.rfind("Error", 0), 0u) << c.name << ": " << line;
    }
}

TEST_F(PhantomFiles, TheProgramsMakeAndLoadAPhantom) {
    // With neither --ct nor --x3d both outputs are made, which the loop below needs.
    const OrvaneTest::ToolResult made =
        RunTool({MAKE_PHANTOM_PROGRAM, dir.Path(), "32", "24", "5", "--seed", "3"}, ToolErrors::Capture);
    ASSERT_TRUE(made.Succeeded()) << made.output;
    // The folder goes through the program's directory listing, the single file through its list of
    // file names.
    for (const std::string& input : {dir.File("ct"), dir.File("head.dcm")}) {
        const OrvaneTest::ToolResult loaded = RunTool({LOAD_VOLUME_PROGRAM, input}, ToolErrors::Capture);
        ASSERT_TRUE(loaded.Succeeded()) << loaded.output;
        // This must match the spacing of the load program's own output, so a change to its format
        // has to be made here as well.
        EXPECT_NE(loaded.output.find("Volume        32 x 24 x 5"), std::string::npos) << loaded.output;
        EXPECT_NE(loaded.output.find("Phantom Head"), std::string::npos) << loaded.output;
        EXPECT_NE(loaded.output.find("Load time"), std::string::npos) << loaded.output;
        // This text comes from the progress line on stderr, not from the printed description, so
        // it shows that status messages reached the terminal.
        EXPECT_NE(loaded.output.find("Reading dicom frames"), std::string::npos) << loaded.output;
    }
    // A path that does not exist is no directory, so the program passes it on as a file name and
    // the load has to fail.
    EXPECT_FALSE(RunTool({LOAD_VOLUME_PROGRAM, dir.File("nothing")}, ToolErrors::Capture).Succeeded());
}

TEST_F(PhantomFiles, MakePhantomRefusesWhatIsNotANumberWithItsUsage) {
    // The rows reach different checks: "12x" and the signs fail on their characters, 0 and 4097 on
    // the range, and 4294967296, one more than 32 bits hold, in the conversion itself. The last
    // row ends before the seed's number.
    const struct {
        const char* name;
        std::vector<std::string> numbers;
    } cases[] = {
        {"zero columns", {"0", "24", "5"}},
        {"trailing letters", {"12x", "24", "5"}},
        {"no digits", {"32", "rows", "5"}},
        {"sign", {"32", "24", "-5"}},
        {"plus sign", {"+32", "24", "5"}},
        {"empty", {"32", "", "5"}},
        {"too many slices", {"32", "24", "4097"}},
        {"past int", {"32", "24", "99999999999"}},
        {"bad seed", {"32", "24", "5", "--seed", "x7"}},
        {"seed past 32 bits", {"32", "24", "5", "--seed", "4294967296"}},
        {"negative seed", {"32", "24", "5", "--seed", "-1"}},
        {"seed without number", {"32", "24", "5", "--seed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case names a folder of its own, so the existence check below cannot see what
        // another case left.
        const std::string folder = dir.File(c.name);
        std::vector<std::string> arguments = {MAKE_PHANTOM_PROGRAM, folder};
        arguments.insert(arguments.end(), c.numbers.begin(), c.numbers.end());
        const OrvaneTest::ToolResult run = RunTool(arguments, ToolErrors::Capture);
        // The exact code is compared, since a failed write would end with 1 and must not pass for
        // a refusal.
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_EQ(run.output.rfind("usage: make-phantom", 0), 0u) << run.output;
        // Holds as long as the program parses every argument before it creates the folder.
        EXPECT_FALSE(OrvaneTest::FileExists(folder)) << "nothing is written";
    }
    // The counterpart of the refused seed above: the largest 32-bit value is still accepted. The
    // tiny volume and the single output keep the run short.
    const OrvaneTest::ToolResult largest =
        RunTool({MAKE_PHANTOM_PROGRAM, dir.File("seeded"), "4", "4", "2", "--ct", "--seed", "4294967295"},
                ToolErrors::Capture);
    EXPECT_TRUE(largest.Succeeded()) << largest.output;
}

} // namespace
