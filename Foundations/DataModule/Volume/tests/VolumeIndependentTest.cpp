// Volumes the helper saves, judged by programs that are not ours (dciodvfy against the CT and X-ray 3D
// IODs, DCMTK and GDCM decoding the compressed frames, pydicom reading the files), and files pydicom
// writes, read by the helper.
#include "VolumeTestSupport.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileIds.h"
#include "DicomFile/VantelDirDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "FileUtils/FileUtilsUTF8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace VolumeTest;
using namespace OrvaneTest;
using DicomCodecModule::RegisterVantelDirDataAdapter;
using DicomCodecModule::RegisterVantelFileDataAdapter;

const char* const Python = "/usr/bin/python3";

bool HavePydicom() {
    return RunTool({Python, "-c", "import pydicom"}, ToolErrors::Capture).Succeeded();
}

// The error lines of dciodvfy's verdict.
std::string ErrorLines(const std::string& output) {
    // Only lines that begin with "Error" count, so warnings and the tool's other remarks do not
    // fail a test. Searching backwards from position 0 can match at the start of the line and
    // nowhere else. An empty result means that no error was reported.
    std::istringstream lines(output);
    std::string line, errors;
    while (std::getline(lines, line))
        if (line.rfind("Error", 0) == 0)
            errors += line + "\n";
    return errors;
}

// One way of saving a volume. The syntax is a pointer so that null can stand for "not compressed";
// it is passed on to the helper as it is.
struct SaveCase {
    const char* name;
    SOPClass::Enum sopClass;
    const TransferSyntax::Enum* syntax;
    // The program that makes a native copy of a compressed file: {program, options...}; empty for a
    // native file.
    std::vector<std::string> decoder;
};

// These are named objects because the table below stores their addresses.
const TransferSyntax::Enum JpegLossless = TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14;
const TransferSyntax::Enum Jpeg2000 = TransferSyntax::JPEG2000ImageCompression;

// Both row kinds are saved natively and with two lossless compressions, so the voxels read back
// can be compared for equality.
const SaveCase SaveCases[] = {
    {"CT native", SOPClass::CTImageStorage, nullptr, {}},
    {"CT JPEG lossless", SOPClass::CTImageStorage, &JpegLossless, {"dcmdjpeg"}},
    {"CT JPEG 2000", SOPClass::CTImageStorage, &Jpeg2000, {"gdcmconv", "--raw"}},
    {"X-ray 3D native", SOPClass::XRay3DCraniofacialImageStorage, nullptr, {}},
    {"X-ray 3D JPEG lossless", SOPClass::XRay3DCraniofacialImageStorage, &JpegLossless, {"dcmdjpeg"}},
    {"X-ray 3D JPEG 2000", SOPClass::XRay3DCraniofacialImageStorage, &Jpeg2000, {"gdcmconv", "--raw"}},
};

// Save and Load are the two halves of a round trip: the tests write a case with the first, let
// another program check or convert the files, and read the result with the second. The test
// framework makes a new fixture for each test, so the folder is new and the counter starts at 0
// each time.
class IndependentVolumeFiles : public ::testing::Test {
protected:
    void SetUp() override { RegisterVantelFileDataAdapter(); }

    // The voxels of the case saved by the helper; the written files.
    std::vector<std::string> Save(const SaveCase& c, Voxels& voxels) {
        // Two letters of the case name and a running number make the base name, such as "CT0_" or
        // "X-3_". The number keeps cases with the same first letters from overwriting each other.
        const std::string base = dir.File(std::string(c.name).substr(0, 2) + std::to_string(counter++) + "_");
        // A CT volume becomes a series with one file for each slice, while the X-ray 3D volume
        // below becomes one file with all its frames.
        if (c.sopClass == SOPClass::CTImageStorage) {
            CtSeriesSpec spec;
            return SaveCtSeries(voxels, base, spec, c.syntax);
        }
        SimpleVolumeDataSetHelper helper(true, c.sopClass);
        // What a real caller knows of its unit and the IOD requires.
        helper.SetDeviceInfo(WStringDataType(std::string("Unit")), WStringDataType(std::string("42")));
        // An original frame needs its acquisition times in the frame content, which the rows cannot
        // hold yet: the volume is written as derived.
        ImageDataRow* image = nullptr;
        helper.GetImageRow(image, -1);
        auto& volume = dynamic_cast<XRay3DCraniofacialImageDataRow&>(*image);
        volume.m_ImageType.FromString("DERIVED\\PRIMARY\\VOLUME\\NONE", "\\");
        // The image type is held in two places, in the image and in the frame type shared by the
        // frames. Both are changed so that they agree in the written file.
        volume.m_SharedFunctionalGroupsSequence.Item().m_XRay3DFrameType.Item().m_FrameType = volume.m_ImageType;
        // A failure is recorded but does not end the function, because the fatal form of the check
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(helper.SetVolumeData(voxels.Buffers(), voxels.rows, voxels.columns, 12, false));
        VolumeDataSetHelper::SpacingList spacing;
        spacing[0].SetValue(0.25);
        spacing[1].SetValue(0.25);
        spacing[2].SetValue(0.25);
        helper.SetVoxelSpacing(spacing);
        VolumeDataSetHelper::OrientationList orientation;
        orientation.FromString("1\\0\\0\\0\\1\\0", "\\");
        helper.SetImageOrientation(orientation);
        // The positions step by the slice spacing: frames 0, 1 and 2 lie at z = 0, 0.25 and 0.5.
        // These values survive the six decimals of std::to_string exactly.
        for (unsigned f = 0; f < voxels.frames.size(); ++f) {
            VolumeDataSetHelper::PositionList position;
            position.FromString("0\\0\\" + std::to_string(0.25 * f), "\\");
            helper.SetFramePosition(position, f);
        }
        // A failed save gives an empty list. The tests assert that the list is not empty before
        // they use its files.
        if (!helper.Save(base, ".dcm", c.syntax, nullptr))
            return {};
        return {base + ".dcm"};
    }

    // The voxels of the files, read back by the helper.
    std::vector<std::vector<uint16_t>> Load(SOPClass::Enum sopClass, const std::vector<std::string>& files) {
        // The series reader gets every file, the multi-frame reader just the first, and at()
        // throws if there is none. After a failed read the recorded volume is still returned, so
        // the caller's comparison runs as well.
        RecordingHelper reader(sopClass);
        const bool read = sopClass == SOPClass::CTImageStorage ? reader.ReadSeries(files, 0)
                                                               : reader.ReadMultiFrame(files.at(0), 0);
        EXPECT_TRUE(read);
        return reader.volume;
    }

    ScopedTempDir dir;
    int counter = 0;
};

TEST_F(IndependentVolumeFiles, DciodvfyFindsNoErrorInSavedVolumes) {
    if (!HaveTool("dciodvfy"))
        GTEST_SKIP() << "dciodvfy is not installed";
    for (const SaveCase& c : SaveCases) {
        Voxels voxels(8, 6, 3, c.sopClass == SOPClass::CTImageStorage ? 11 : 12);
        const std::vector<std::string> files = Save(c, voxels);
        ASSERT_FALSE(files.empty()) << c.name;
        for (const std::string& file : files) {
            // Each file is judged by itself, since a CT series can have an error in one slice
            // alone. The full output goes into the failure message, with the warnings that
            // ErrorLines leaves out.
            const ToolResult check = RunTool({"dciodvfy", file}, ToolErrors::Capture);
            EXPECT_EQ(ErrorLines(check.output), "") << c.name << " " << file << "\n" << check.output;
        }
    }
}

// A series saved with its DICOMDIR: the files are named by valid File IDs whatever the base name, the
// DICOMDIR names them so, dciodvfy finds no error in it nor dcmdump, and it reads back to the files.
TEST_F(IndependentVolumeFiles, TheDicomDirOfASavedSeriesNamesItsFilesByValidFileIds) {
    if (!HaveTool("dciodvfy") || !HaveTool("dcmdump"))
        GTEST_SKIP() << "dciodvfy or dcmdump is not installed";
    // The fixture registers the adapter for image files; the one for a DICOMDIR is needed here in
    // addition.
    RegisterVantelDirDataAdapter();
    struct Case {
        const char* base;
        const char* first;
        const char* last;
    };
    // A File ID component has at most eight characters, taken from capitals, digits and the
    // underscore. Ten files need two digits, which leaves six characters for the stem:
    // "longername" becomes LONGER, and LONGER10 fills the eight. The first file uses the same
    // shortened stem. In the fourth case the hyphen and the two bytes of the accented letter each
    // turn into an underscore, giving CT_S__. An empty base leaves the bare numbers.
    const Case cases[] = {
        {"img", "IMG1", "IMG10"},
        {"IMG", "IMG1", "IMG10"},
        {"longername", "LONGER1", "LONGER10"},
        {"ct-s\xc3\xa9rie.x", "CT_S__1", "CT_S__10"},
        {"", "1", "10"},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so the count of names below covers its files and nothing
        // else.
        const std::string folder = dir.File("series" + std::to_string(counter++));
        ASSERT_TRUE(FileUtilsUTF8::CreateFolder(folder));
        Voxels voxels(8, 6, 10, 11);
        CtSeriesSpec spec;
        spec.dicomDir = true;
        // What a DICOMDIR's patient and study records require, as the volumes of a practice have.
        spec.patientId = "P1";
        spec.studyId = "S1";
        const std::vector<std::string> files = SaveCtSeries(voxels, folder + "/" + c.base, spec);
        ASSERT_EQ(files.size(), 10u) << c.base;
        std::vector<std::string> names;
        FileUtilsUTF8::ListFiles(folder, names);
        // The folder is cut from each name. For a name without a slash rfind gives npos, and npos
        // + 1 is 0, so it stays whole.
        for (std::string& name : names)
            name = name.substr(name.rfind('/') + 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), c.first), 1) << c.base;
        EXPECT_EQ(std::count(names.begin(), names.end(), c.last), 1) << c.base;
        // Ten slices and the DICOMDIR.
        EXPECT_EQ(names.size(), 11u) << c.base;
        for (const std::string& name : names)
            EXPECT_TRUE(name == "DICOMDIR" || DicomCodecModule::IsValidFileId(name))
                << c.base << ": " << name;

        const std::string dicomDir = folder + "/DICOMDIR";
        const ToolResult check = RunTool({"dciodvfy", dicomDir}, ToolErrors::Capture);
        // Finding this name shows that the tool recognised the file as a directory. Without it,
        // the absence of error lines would prove nothing.
        EXPECT_NE(check.output.find("BasicDirectory"), std::string::npos) << check.output;
        EXPECT_EQ(ErrorLines(check.output), "") << c.base << "\n" << check.output;
        // The dump is limited to the Referenced File IDs, tag (0004,1500). With -dc the tool does
        // not correct the data, so padding stays visible in the values, and with +E it goes on
        // after a parse error, which is why its output is searched for "E:" as well.
        const ToolResult dump =
            RunTool({"dcmdump", "-dc", "+E", "+P", "0004,1500", dicomDir}, ToolErrors::Capture);
        EXPECT_TRUE(dump.Succeeded()) << dump.output;
        EXPECT_EQ(dump.output.find("E:"), std::string::npos) << dump.output;
        // An odd length is padded with a blank.
        const std::string last = std::string("[") + c.last + (std::string(c.last).size() % 2 ? " ]" : "]");
        EXPECT_NE(dump.output.find(last), std::string::npos) << dump.output;

        PatientDataSet read;
        DicomCodecModule::VantelDirDataAdapter adapter(dicomDir);
        ASSERT_TRUE(adapter.Fill(read)) << c.base;
        DataCollection<InstanceDataRow*> instances;
        ASSERT_TRUE(read.GetInstanceRows(instances));
        EXPECT_EQ(instances.GetCount(), 10u) << c.base;
        // The path of each instance comes from the directory's records, so a File ID that does not
        // match the name on disk shows up here as a missing file.
        for (InstanceDataRow* instance : instances)
            EXPECT_TRUE(FileUtilsUTF8::Exists(instance->m_SourceFile.GetValue()))
                << instance->m_SourceFile.GetValue();
    }
}

TEST_F(IndependentVolumeFiles, CompressedVolumesDecodeWithOtherToolkitsToTheSavedVoxels) {
    for (const SaveCase& c : SaveCases) {
        // A missing decoder is a failure and not a skip, because the other cases can still be
        // judged and a skip would end the whole test.
        if (!c.decoder.empty() && !HaveTool(c.decoder[0])) {
            ADD_FAILURE() << c.decoder[0] << " is missing: " << c.name << " is not judged";
            continue;
        }
        Voxels voxels(8, 6, 3, c.sopClass == SOPClass::CTImageStorage ? 11 : 12);
        const std::vector<std::string> files = Save(c, voxels);
        ASSERT_FALSE(files.empty()) << c.name;
        std::vector<std::string> native;
        for (const std::string& file : files) {
            if (c.decoder.empty()) {
                native.push_back(file);
                continue;
            }
            // The decoded copy gets its own name, so the compressed file remains for the second
            // comparison below.
            const std::string decoded = file + ".native.dcm";
            // The command is the program with its options, then input and output, for example
            // gdcmconv --raw in.dcm in.dcm.native.dcm.
            std::vector<std::string> command = c.decoder;
            command.push_back(file);
            command.push_back(decoded);
            const ToolResult run = RunTool(command, ToolErrors::Capture);
            ASSERT_TRUE(run.Succeeded()) << c.name << "\n" << run.output;
            native.push_back(decoded);
        }
        // Here the helper reads files that another toolkit has decompressed, so a difference
        // points to how they were written and not to our decoders.
        EXPECT_EQ(Load(c.sopClass, native), voxels.frames) << c.name;
        // And our own decoders agree.
        EXPECT_EQ(Load(c.sopClass, files), voxels.frames) << c.name;
    }
}

TEST_F(IndependentVolumeFiles, PydicomReadsSavedVolumes) {
    if (!HavePydicom())
        GTEST_SKIP() << "python3-pydicom is not installed";
    // A file without a frame count, or with an empty one, is printed as having one frame. This
    // lets the same script serve single slices and multi-frame files.
    const char* script = "import sys, pydicom\n"
                         "d = pydicom.dcmread(sys.argv[1])\n"
                         "frames = int(d.get('NumberOfFrames', 1) or 1)\n"
                         "print(d.SOPClassUID, d.Rows, d.Columns, frames, d.ImageType[2], d.Manufacturer)\n";
    for (const SaveCase& c : SaveCases) {
        Voxels voxels(8, 6, 3, c.sopClass == SOPClass::CTImageStorage ? 11 : 12);
        const std::vector<std::string> files = Save(c, voxels);
        ASSERT_FALSE(files.empty()) << c.name;
        const ToolResult read = RunTool({Python, "-c", script, files[0]}, ToolErrors::Capture);
        ASSERT_TRUE(read.Succeeded()) << c.name << "\n" << read.output;
        // The numbers are rows, columns and frames. The first CT file holds one of the three
        // slices, hence "8 6 1", while the X-ray 3D file holds them all, hence "8 6 3".
        const std::string expected = c.sopClass == SOPClass::CTImageStorage
                                         ? "1.2.840.10008.5.1.4.1.1.2 8 6 1 AXIAL Bellmoor Health"
                                         : "1.2.840.10008.5.1.4.1.1.13.1.2 8 6 3 VOLUME Bellmoor Health";
        // Just the first line is compared, so anything captured after it does not matter.
        EXPECT_EQ(read.output.substr(0, read.output.find('\n')), expected) << c.name;
    }
}

// Three signed CT slices written by pydicom, given out of order, each with its own voxels (negative
// ones included); a fourth slice of another series.
const char* const PydicomSeries = R"(import sys, struct, pydicom
from pydicom.dataset import Dataset, FileMetaDataset
from pydicom.uid import ExplicitVRLittleEndian, generate_uid
folder = sys.argv[1]
series = '1.2.826.0.1.3680043.10.543.11.1'
for name, z, seed, uid in (('c', 1.0, 3, series), ('a', 0.0, 1, series), ('b', 0.5, 2, series),
                           ('x', 1.5, 9, '1.2.826.0.1.3680043.10.543.11.2')):
    meta = FileMetaDataset()
    meta.MediaStorageSOPClassUID = '1.2.840.10008.5.1.4.1.1.2'
    meta.MediaStorageSOPInstanceUID = generate_uid()
    meta.TransferSyntaxUID = ExplicitVRLittleEndian
    d = Dataset()
    d.file_meta = meta
    d.SOPClassUID = meta.MediaStorageSOPClassUID
    d.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
    d.PatientName = 'Doe^John'; d.PatientID = 'PY1'
    d.StudyInstanceUID = '1.2.826.0.1.3680043.10.543.11.3'; d.SeriesInstanceUID = uid
    d.Modality = 'CT'; d.ImageType = ['ORIGINAL', 'PRIMARY', 'AXIAL']
    d.ImagePositionPatient = [0, 0, z]; d.ImageOrientationPatient = [1, 0, 0, 0, 1, 0]
    d.PixelSpacing = [0.5, 0.5]; d.SliceThickness = 0.5
    d.Rows = 3; d.Columns = 4; d.SamplesPerPixel = 1; d.PhotometricInterpretation = 'MONOCHROME2'
    d.BitsAllocated = 16; d.BitsStored = 16; d.HighBit = 15; d.PixelRepresentation = 1
    d.RescaleIntercept = -1024; d.RescaleSlope = 1
    values = [(i * 97 + seed * 13) % 3000 - 1500 for i in range(12)]
    d.PixelData = struct.pack('<12h', *values)
    d.save_as(folder + '/' + name + '.dcm', write_like_original=False)
    print(name, ' '.join(str(v) for v in values))
)";

TEST_F(IndependentVolumeFiles, SeriesWrittenByPydicomLoadsToItsVoxels) {
    if (!HavePydicom())
        GTEST_SKIP() << "python3-pydicom is not installed";
    const ToolResult made = RunTool({Python, "-c", PydicomSeries, dir.Path()}, ToolErrors::Capture);
    ASSERT_TRUE(made.Succeeded()) << made.output;
    std::map<std::string, std::vector<uint16_t>> written;
    std::istringstream lines(made.output);
    std::string name;
    // Each line of the script is a slice name followed by its 12 values. The inner loop tests i <
    // 12 before it reads, so it stops without consuming the next line's name.
    while (lines >> name) {
        std::vector<uint16_t>& values = written[name];
        // The voxels are compared as unsigned 16-bit patterns, so a negative value keeps its bits:
        // slice a starts with (0 * 97 + 1 * 13) % 3000 - 1500 = -1487, which becomes 65536 - 1487
        // = 64049.
        for (int i = 0, v = 0; i < 12 && lines >> v; ++i)
            values.push_back(static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    RecordingHelper reader(SOPClass::CTImageStorage);
    // The z positions in this order are 1.0, 0.0, 1.5 and 0.5, so neither the order of the files
    // nor that of the names they are given in is the order of the slices.
    const std::vector<std::string> files = {dir.File("c.dcm"), dir.File("a.dcm"), dir.File("x.dcm"),
                                            dir.File("b.dcm")};
    ASSERT_TRUE(reader.ReadSeries(files, 3));
    // The volume is announced as columns x rows x slices and the bits stored. Three slices and not
    // four are expected, because x.dcm belongs to another series.
    EXPECT_EQ(reader.calls.front(), "CreateVolume 4x3x3 16");
    // The slices must arrive by position, a at 0.0, b at 0.5 and c at 1.0.
    EXPECT_EQ(reader.volume, (std::vector<std::vector<uint16_t>>{written["a"], written["b"], written["c"]}));
    double slope = 0, intercept = 0;
    reader.GetRescale(slope, intercept);
    EXPECT_EQ(intercept, -1024.0);
}

TEST_F(IndependentVolumeFiles, MultiFrameFileWithoutFramesLoadsAnEmptyVolume) {
    if (!HavePydicom())
        GTEST_SKIP() << "python3-pydicom is not installed";
    // The dataset states zero frames and has no pixel data element at all, but still gives its
    // rows, columns and bits.
    const char* script = R"(import sys, pydicom
from pydicom.dataset import Dataset, FileMetaDataset
from pydicom.uid import ExplicitVRLittleEndian, generate_uid
meta = FileMetaDataset()
meta.MediaStorageSOPClassUID = '1.2.840.10008.5.1.4.1.1.13.1.2'
meta.MediaStorageSOPInstanceUID = generate_uid()
meta.TransferSyntaxUID = ExplicitVRLittleEndian
d = Dataset()
d.file_meta = meta
d.SOPClassUID = meta.MediaStorageSOPClassUID
d.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
d.PatientID = 'PY2'; d.StudyInstanceUID = generate_uid(); d.SeriesInstanceUID = generate_uid()
d.Modality = 'CT'; d.NumberOfFrames = 0
d.Rows = 4; d.Columns = 4; d.SamplesPerPixel = 1; d.PhotometricInterpretation = 'MONOCHROME2'
d.BitsAllocated = 16; d.BitsStored = 12; d.HighBit = 11; d.PixelRepresentation = 0
d.save_as(sys.argv[1], write_like_original=False)
)";
    const std::string path = dir.File("empty.dcm");
    const ToolResult made = RunTool({Python, "-c", script, path}, ToolErrors::Capture);
    ASSERT_TRUE(made.Succeeded()) << made.output;
    RecordingHelper reader(SOPClass::XRay3DCraniofacialImageStorage);
    ASSERT_TRUE(reader.ReadMultiFrame(path, 0));
    // The whole list of calls is compared: the volume is created with a depth of 0 and completion
    // follows at once, with nothing delivered in between. A receiver therefore has to cope with an
    // empty volume, since the read counts as successful.
    EXPECT_EQ(reader.calls, (std::vector<std::string>{"CreateVolume 4x4x0 12", "OnLoadCompleted"}));
}

} // namespace
