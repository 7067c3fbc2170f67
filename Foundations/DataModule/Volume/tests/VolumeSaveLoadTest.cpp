// Volumes saved by the helper and read back: the file names and progress of a save, a cancelled save,
// the checks and slice order of the file filtering, and the reads of series and multi-frame files.
#include "VolumeTestSupport.h"

#include "ScopedTempDir.h"

#include "DicomFile/VantelDirDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "FileUtils/FileUtilsUTF8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace VolumeTest;
using OrvaneTest::ScopedTempDir;
using DicomCodecModule::RegisterVantelDirDataAdapter;
using DicomCodecModule::RegisterVantelFileDataAdapter;

// RecordProgress is a plain function with no object to write to, so the reports it gets are kept
// at file scope. They outlive a test, which is why SetUp empties them.
std::vector<double> g_Progress;
// The fraction at which RecordProgress asks the save to stop. No share of finished work is
// negative, so -1 lets a save run to its end.
double g_CancelAt = -1;
bool RecordProgress(double fraction) {
    g_Progress.push_back(fraction);
    // True stops the save. The tolerance lets a test name the fraction as 2.0 / 3 without relying
    // on the save computing exactly the same bits.
    return std::fabs(fraction - g_CancelAt) < 1e-9;
}

class CancelledSave : public SimpleVolumeDataSetHelper {
public:
    CancelledSave() : SimpleVolumeDataSetHelper(true, SOPClass::CTImageStorage) {}
    // Keeps the list handed to the hook, so that a test can compare it with what lies on disc.
    void OnSaveCancelled(const FileList& written) override { cancelled = written; }
    FileList cancelled;
};

// Each test gets a fresh temporary folder and cleared progress state, so neither files nor a
// cancel point carry over from one test to the next.
class VolumeFiles : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterVantelFileDataAdapter();
        RegisterVantelDirDataAdapter();
        g_Progress.clear();
        g_CancelAt = -1;
    }
    ScopedTempDir dir;
};

TEST_F(VolumeFiles, CtSaveWritesOneNumberedFilePerSliceAndReportsItsProgress) {
    // The samples use 11 bits while 12 are declared as stored: values end at 2047, so the sign bit
    // of a signed 12-bit sample stays clear.
    Voxels voxels(4, 4, 3, 11);
    ASSERT_TRUE(FileUtilsUTF8::CreateFolder(dir.File("out")));
    SimpleVolumeDataSetHelper helper(true, SOPClass::CTImageStorage);
    ASSERT_TRUE(helper.SetVolumeData(voxels.Buffers(), 4, 4, 12, true));
    helper.SetProgressCallback(RecordProgress);
    const bool makeDicomDir = true;
    ASSERT_TRUE(helper.Save(dir.File("out/img"), ".dcm", nullptr, &makeDicomDir));
    std::vector<std::string> names;
    FileUtilsUTF8::ListFiles(dir.File("out"), names);
    // Only the part after the last slash is compared, as the temporary folder differs from run to
    // run. A name without a slash stays whole, since npos + 1 is 0.
    for (auto& name : names)
        name = name.substr(name.rfind('/') + 1);
    // Sorted because the test does not rely on the order in which the folder is listed.
    std::sort(names.begin(), names.end());
    // A DICOMDIR names its files by File IDs, which their names on disc are.
    EXPECT_EQ(names, (std::vector<std::string>{"DICOMDIR", "IMG1", "IMG2", "IMG3"}));
    // Three slices give four reports: 1/3, 2/3 and 1, then 1 once more at the end.
    ASSERT_EQ(g_Progress.size(), 4u);
    EXPECT_NEAR(g_Progress[0], 1.0 / 3, 1e-12);
    EXPECT_NEAR(g_Progress[1], 2.0 / 3, 1e-12);
    EXPECT_EQ(g_Progress[2], 1.0);
    EXPECT_EQ(g_Progress[3], 1.0);
}

TEST_F(VolumeFiles, CancelledSaveLeavesTheFilesWrittenAndNamesThem) {
    Voxels voxels(4, 4, 3, 11);
    CancelledSave helper;
    ASSERT_TRUE(helper.SetVolumeData(voxels.Buffers(), 4, 4, 12, true));
    helper.SetProgressCallback(RecordProgress);
    // With three slices this is the second report. Stopping there leaves img1.dcm as the single
    // finished file, and img2.dcm must not exist.
    g_CancelAt = 2.0 / 3;
    EXPECT_FALSE(helper.Save(dir.File("img"), ".dcm", nullptr, nullptr));
    EXPECT_EQ(helper.cancelled, (std::vector<std::string>{dir.File("img1.dcm")}));
    EXPECT_TRUE(FileUtilsUTF8::Exists(dir.File("img1.dcm")));
    EXPECT_FALSE(FileUtilsUTF8::Exists(dir.File("img2.dcm")));
}

TEST_F(VolumeFiles, SavedCtSeriesLoadsToItsVoxelsInSliceOrder) {
    // Rows and columns differ on purpose: a mix-up of the two would show in the "5x6x4" below,
    // which names columns first.
    Voxels voxels(6, 5, 4, 11);
    const std::vector<std::string> files = SaveCtSeries(voxels, dir.File("ct"));
    ASSERT_EQ(files.size(), 4u);
    RecordingHelper reader(SOPClass::CTImageStorage);
    // Given in reverse, read in slice order.
    const std::vector<std::string> reversed(files.rbegin(), files.rend());
    // Both checks can pass because the default spec has 0.5 for the pixel spacing as well as for
    // the thickness.
    ASSERT_TRUE(reader.ReadSeries(reversed, VolumeDataSetHelper::RegularSpacing | VolumeDataSetHelper::IsotropicVoxels));
    EXPECT_EQ(reader.calls.front(), "CreateVolume 5x6x4 12");
    EXPECT_EQ(reader.calls.back(), "OnLoadCompleted");
    // Each frame's pattern is shifted by 101 from the one before, so equal voxels also prove the
    // order of the slices.
    EXPECT_EQ(reader.volume, voxels.frames);
    EXPECT_TRUE(reader.IsValid());
    EXPECT_EQ(reader.GetStatus(), 0);
}

TEST_F(VolumeFiles, SavedXRay3DVolumeIsOneFileThatLoadsToItsVoxels) {
    Voxels voxels(6, 5, 3, 12);
    SimpleVolumeDataSetHelper helper(true, SOPClass::XRay3DCraniofacialImageStorage);
    // Unsigned here, as the pattern fills all 12 bits and reaches values above 2047.
    ASSERT_TRUE(helper.SetVolumeData(voxels.Buffers(), 6, 5, 12, false));
    ASSERT_TRUE(helper.Save(dir.File("volume"), ".dcm", nullptr, nullptr));
    // A multi-frame save adds no number to the base name: "volume" becomes volume.dcm, with the
    // three slices as its frames.
    EXPECT_EQ(VolumeDataSetHelper::ReadNumberOfFrames(dir.File("volume.dcm")), 3u);
    RecordingHelper reader(SOPClass::XRay3DCraniofacialImageStorage);
    ASSERT_TRUE(reader.ReadMultiFrame(dir.File("volume.dcm"), 0));
    EXPECT_EQ(reader.calls, (std::vector<std::string>{"CreateVolume 5x6x3 12", "SetFrame 0", "SetFrame 1",
                                                      "SetFrame 2", "OnLoadCompleted"}));
    EXPECT_EQ(reader.volume, voxels.frames);
    double center = 0, width = 0;
    ASSERT_TRUE(reader.GetWindow(center, width));
    // No window was set before the save; the width expected is the 4096 values that 12 stored bits
    // can hold.
    EXPECT_EQ(width, 4096.0);
}

struct FilterCase {
    const char* name;
    SOPClass::Enum sopClass;
    std::vector<double> z;       // one series at these positions; empty: no file at all
    double secondSpacing;        // pixel spacing of the second file (0: as the others)
    // Bit 1 asks for regular slice spacing, bit 2 for isotropic voxels, and 3 for both.
    int32_t flags;
    // Counted from 1, as RecordingHelper raises its counter before comparing; -1 is never reached.
    int cancelAtProgressCall;
    int32_t status;
};

TEST_F(VolumeFiles, FilteringAnswersTheStatusOfWhatIsWrongWithTheFiles) {
    // The geometry cases come in pairs, the same files with and without the flag that matters.
    // Positions 0, 0.5, 1.2 leave steps of 0.5 and 0.7, which fail with flag 1 and pass with flag
    // 2. A second file with pixels of 0.6 beside slices 0.5 apart fails with flag 2 and passes
    // with flag 1.
    const FilterCase cases[] = {
        {"no file", SOPClass::CTImageStorage, {}, 0, 3, -1, -1},
        {"helper of another SOP class", SOPClass::SecondaryCaptureImageStorage, {0, 0.5}, 0, 3, -1, -7},
        {"CT files read as X-ray 3D", SOPClass::XRay3DCraniofacialImageStorage, {0, 0.5}, 0, 3, -1, -5},
        {"gap between slices", SOPClass::CTImageStorage, {0, 0.5, 1.2}, 0, 1, -1, -3},
        {"gap allowed without the spacing flag", SOPClass::CTImageStorage, {0, 0.5, 1.2}, 0, 2, -1, 0},
        {"one slice not isotropic, the last one is", SOPClass::CTImageStorage, {0, 0.5, 1.0}, 0.6, 2, -1, -6},
        {"anisotropy allowed without the flag", SOPClass::CTImageStorage, {0, 0.5, 1.0}, 0.6, 1, -1, 0},
        {"progress cancelled", SOPClass::CTImageStorage, {0, 0.5, 1.0}, 0, 3, 2, -4},
    };
    for (const FilterCase& c : cases) {
        // A folder for each case, because the file names start again at "s0_" every time.
        ScopedTempDir folder;
        std::vector<std::string> files;
        // Each slice is saved by a helper of its own, so the series UID must be given for the
        // files to count as one series.
        const std::string uid = "1.2.826.0.1.3680043.10.543.9.1";
        for (std::size_t i = 0; i < c.z.size(); ++i) {
            Voxels voxels(4, 4, 1, 11, int(i));
            CtSeriesSpec spec;
            spec.seriesUid = uid;
            spec.z = {c.z[i]};
            // Changes the pixel spacing alone; thickness and position stay regular, so the
            // isotropy check is the one that can object.
            if (i == 1 && c.secondSpacing != 0)
                spec.spacing = c.secondSpacing;
            const auto saved = SaveCtSeries(voxels, folder.File("s" + std::to_string(i) + "_"), spec);
            ASSERT_EQ(saved.size(), 1u) << c.name;
            files.push_back(saved[0]);
        }
        RecordingHelper helper(c.sopClass);
        helper.cancelAtProgressCall = c.cancelAtProgressCall;
        std::vector<std::string> sorted;
        EXPECT_EQ(helper.FilterFiles(files, sorted, c.flags), c.status == 0) << c.name;
        EXPECT_EQ(helper.GetStatus(), c.status) << c.name;
    }
}

TEST_F(VolumeFiles, FilteringOrdersSlicesAlongTheNormalAndDropsRepeatsAndOtherSeries) {
    const std::string uid = "1.2.826.0.1.3680043.10.543.9.2";
    std::vector<std::string> files;
    // Saved out of order, so the slices by position are files[1], files[2], files[0].
    for (double z : {1.0, 0.0, 0.5}) {
        Voxels voxels(4, 4, 1, 11);
        CtSeriesSpec spec;
        spec.seriesUid = uid;
        spec.z = {z};
        // The names become z10_, z0_ and z5_. Sorted as text they would run 0, 10, 5, so a filter
        // that went by name would fail this test. A save that gave no file makes at(0) throw.
        files.push_back(SaveCtSeries(voxels, dir.File("z" + std::to_string(int(z * 10)) + "_"), spec).at(0));
    }
    RecordingHelper helper(SOPClass::CTImageStorage);
    std::vector<std::string> sorted;
    ASSERT_TRUE(helper.FilterFiles(files, sorted, 3));
    EXPECT_EQ(sorted, (std::vector<std::string>{files[1], files[2], files[0]}));
    // The filtering goes over the files twice, and the first pass counts from 1 while the second
    // counts from 0. A helper that cancels at call 2 therefore stops in the first pass.
    EXPECT_EQ(helper.progress, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {2, 3}, {3, 3}, {0, 3}, {1, 3}, {2, 3}}));

    Voxels other(4, 4, 1, 11);
    CtSeriesSpec otherSpec;
    otherSpec.seriesUid = "1.2.826.0.1.3680043.10.543.9.3";
    // At 2.0 this slice would leave a step of 1.0 after the last one, so keeping it would also
    // break the regular spacing asked for by the flags.
    otherSpec.z = {2.0};
    const std::string stranger = SaveCtSeries(other, dir.File("other_"), otherSpec).at(0);
    const std::vector<std::string> mixed = {files[0], files[1], files[1], stranger, files[2]};
    RecordingHelper again(SOPClass::CTImageStorage);
    ASSERT_TRUE(again.FilterFiles(mixed, sorted, 3));
    EXPECT_EQ(sorted, (std::vector<std::string>{files[1], files[2], files[0]}));
    // A failed filtering does not spoil the next one.
    std::vector<std::string> none;
    EXPECT_FALSE(again.FilterFiles(none, sorted, 3));
    EXPECT_EQ(again.GetStatus(), -1);
    EXPECT_TRUE(again.FilterFiles(files, sorted, 3));
    EXPECT_EQ(again.GetStatus(), 0);
}

TEST_F(VolumeFiles, SliceOfAnotherSizeSignOrRescaleFailsTheRead) {
    // The volume keeps the first slice's sign and rescale: a slice whose samples mean other values is
    // refused after the slices before it. A slice of another size is refused by the filtering, which
    // names it, before anything is made.
    const std::vector<std::string> afterTheSlicesBefore = {"CreateVolume 4x4x3 12", "SetFrame 0", "SetFrame 1",
                                                           "OnLoadFailed -2", "OnLoadAborted"};
    // Describes just the third slice; the first two always have 4 rows, intercept 0 and signed
    // samples.
    const struct {
        const char* name;
        int lastRows;
        double lastIntercept;
        bool lastSigned;
        std::vector<std::string> calls;
    } cases[] = {{"size", 6, 0, true, {"OnLoadFailed -2"}},
                 {"rescale", 4, -2047, true, afterTheSlicesBefore},
                 {"sign", 4, 0, false, afterTheSlicesBefore}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string uid = "1.2.826.0.1.3680043.10.543.9.4";
        std::vector<std::string> files;
        for (int i = 0; i < 3; ++i) {
            Voxels voxels(i == 2 ? c.lastRows : 4, 4, 1, 11, i);
            CtSeriesSpec spec;
            spec.seriesUid = uid;
            // Steps of 0.5 match the default spacing, so position and isotropy give the filtering
            // no reason to refuse the series.
            spec.z = {0.5 * i};
            // SaveCtSeries writes no rescale for an intercept of 0, so in the "rescale" case the
            // last file alone carries one.
            spec.intercept = i == 2 ? c.lastIntercept : 0;
            spec.isSigned = i == 2 ? c.lastSigned : true;
            files.push_back(
                SaveCtSeries(voxels, dir.File(std::string(c.name) + std::to_string(i) + "_"), spec).at(0));
        }
        RecordingHelper helper(SOPClass::CTImageStorage);
        EXPECT_FALSE(helper.ReadSeries(files, 3));
        // The whole list is compared, so a second failure report, or an abort when no volume was
        // made, would fail the test too.
        EXPECT_EQ(helper.calls, c.calls);
        EXPECT_FALSE(helper.IsValid());
        if (c.lastRows != 4) {
            EXPECT_EQ(helper.GetStatusText(), files[2] + " is of another size than the series: 4 columns x 6 rows of "
                                                         "0.5 mm pixels, where " + files[0] +
                                                  " has 4 columns x 4 rows of 0.5 mm pixels");
        }
    }
    // A failed filtering reports its own status and aborts nothing.
    RecordingHelper empty(SOPClass::CTImageStorage);
    EXPECT_FALSE(empty.ReadSeries({}, 3));
    EXPECT_EQ(empty.calls, (std::vector<std::string>{"OnLoadFailed -1"}));
}

TEST_F(VolumeFiles, DicomFilesOfAFolderAreThoseEndingInDcm) {
    // None of these holds DICOM data: the listing goes by the name alone, and "b.DCM" shows that
    // the case of the ending counts.
    for (const char* name : {"a.dcm", "b.DCM", "c.dcm.bak", "x"})
        FileUtilsUTF8::WriteStringToFile(dir.File(name), "x");
    // The stale entry must be gone afterwards: the list is replaced, not added to.
    std::vector<std::string> files = {"stale"};
    ASSERT_TRUE(VolumeDataSetHelper::ListDicomFiles(dir.Path(), files));
    EXPECT_EQ(files, (std::vector<std::string>{dir.File("a.dcm")}));
    EXPECT_FALSE(VolumeDataSetHelper::ListDicomFiles(dir.File("missing"), files));
    // A file that cannot be read as DICOM answers 0 frames, while a single-frame file answers 1.
    EXPECT_EQ(VolumeDataSetHelper::ReadNumberOfFrames(dir.File("a.dcm")), 0u);
}

TEST_F(VolumeFiles, HeaderOfASeriesGivesItsRowsAndSeriesUid) {
    Voxels voxels(4, 4, 2, 11);
    const std::vector<std::string> files = SaveCtSeries(voxels, dir.File("h"));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(VolumeDataSetHelper::ReadNumberOfFrames(files[0]), 1u);
    UIDDataType uid;
    ASSERT_TRUE(VolumeDataSetHelper::ReadSeriesInstanceUid(files[0], uid));
    SimpleVolumeDataSetHelper helper(false, SOPClass::CTImageStorage);
    ASSERT_TRUE(helper.ReadSeriesHeader(files, true));
    SeriesDataRow* series = nullptr;
    ASSERT_TRUE(helper.GetSeriesRow(series));
    // The spec gave no UID, so the one read straight from the first file serves as the reference
    // for the header's row.
    EXPECT_EQ(series->m_SeriesInstanceUID.GetValue(), uid.GetValue());
    int rows = 0, columns = 0;
    ASSERT_TRUE(helper.GetDimensions(rows, columns));
    EXPECT_EQ(rows, 4);
    // A helper in build mode reads nothing.
    SimpleVolumeDataSetHelper built(true, SOPClass::CTImageStorage);
    EXPECT_FALSE(built.ReadHeader(files[0], 1));
    EXPECT_FALSE(built.IsValid());
}

} // namespace
