// The DICOM header reader of the data sources over real files: meshes saved by the mesh helper, CT slices
// with and without a scan description or exposure values, an X-ray 3D volume saved by the volume helper, a
// secondary capture and a file that is not DICOM.
#include "DataSources/DicomReader.h"
#include "FileSystemSourceFixture.h"

#include "Volume/SimpleVolumeDataSetHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

using namespace FileSystemTest;
using DataSourceTest::MakeDicom;
using IOWrapper::DicomReader;

namespace {

using namespace Orvane::DataModule;
using DataAdapterModule::SimpleVolumeDataSetHelper;

// Exposure values of a CT slice as a scanner writes them: kV, ms, the tube current in uA or (older units) in
// mA alone, the acquisition date and time, and the area dose product of the whole scan in every slice.
const std::string CtExposure = "(0008,0022) DA [20240112]\n(0008,0032) TM [101500]\n(0018,0060) DS [120]\n"
                               "(0018,1150) IS [16]\n(0018,115e) DS [12.5]\n";
// The reader reports mA, so 8000 uA has to come back as 8, while the value of the next constant is
// taken as it is and gives 7.
const std::string MicroAmperes = "(0018,8151) DS [8000]\n";
const std::string MilliAmperesOnly = "(0018,1151) IS [7]\n";
// A small image, so that the slice is a whole CT image.
const std::string Pixels =
    "(0028,0002) US 1\n(0028,0004) CS [MONOCHROME2]\n(0028,0010) US 2\n(0028,0011) US 2\n"
    "(0028,0100) US 16\n(0028,0101) US 12\n(0028,0102) US 11\n(0028,0103) US 0\n"
    "(7fe0,0010) OW 0001\\0002\\0003\\0004\n";

// The slices share their instance and series UIDs, so they differ only in the lines passed in.
bool CtSlice(const std::string& path, const std::string& moreLines) {
    return MakeDicom(path, CtClass, "3.3", "3.4", "P1", CtExposure + moreLines + Pixels);
}

// An X-ray 3D volume of three frames saved by the volume helper: 90 kV, 1200 ms, 4000 uA, dose 33.5,
// acquired 2024-01-13 11:45.
bool XRay3DVolume(const std::string& path) {
    std::vector<std::vector<uint16_t>> frames(3, std::vector<uint16_t>(4 * 4, 100));
    std::vector<void*> buffers;
    // The pointers lead into frames, which must therefore stay alive and unresized while the
    // helper uses them.
    for (auto& frame : frames)
        buffers.push_back(frame.data());
    SimpleVolumeDataSetHelper volume(true, SOPClass::XRay3DCraniofacialImageStorage);
    DateTimeDataType acquired;
    acquired.FromString("20240113114500");
    const NumberDataType<double> kvp(90.0), tubeCurrent(4000.0), dose(33.5);
    const NumberDataType<int> exposureTime(1200);
    // Save takes the extension separately, so the last four characters are cut off: a name ending
    // in file6.dcm is passed on as file6. The path must therefore end in a four-character
    // extension.
    const std::string base = path.substr(0, path.size() - 4);
    // The chain stops at the first step that fails, so Save is reached only with all values set,
    // and the result tells the caller whether the file was made.
    return volume.SetVolumeData(buffers, 4, 4, 12, false) &&
           volume.SetPatientInfo(WStringDataType(std::string("P1")), PersonNameDataType(), DateTimeDataType(),
                                 CodedStringDataType<Sex::Enum>()) &&
           volume.SetAcquisitionDateTime(acquired) &&
           volume.SetAcquisitionParameters(kvp, exposureTime, tubeCurrent, dose) &&
           volume.Save(base, ".dcm", nullptr, nullptr);
}

// One reader loads all files in turn, so the order of the cases matters: a file with few values
// follows one with many, and a value left over would show. The expected zeros and empty texts are
// thus as much part of the test as the filled values.
TEST_F(FileSystemSource, HeaderReaderTellsGuidesMeshesAndVolumesApartAndClearsBetweenFiles) {
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> make;
        // Raw data counts as a mesh even when it holds no mesh tree. The guide flag goes with the
        // functional mode "Guide" and applies to meshes and volumes alike.
        bool loads, volume, mesh, guide;
        const char* functionalMode;
        const char* scanMode;
        const char* referencedSeries;
        // Tube current is expected in mA whatever unit the file uses: the 4000 uA of the X-ray 3D
        // volume give 4.
        double kvp, exposureTime, tubeCurrent, dose;
        // Only the leading digits of the reader's text; what follows them is not compared.
        const char* acquired;
    };
    const Case cases[] = {
        {"a guide mesh", [&](const std::string& p) { return SaveMesh(p, "P1", "9.8.7", "Guide"); }, true,
         false, true, true, "Guide", "ShortScan", "9.8.7", 90, 12.5, 6.4, 0, "20240111093000"},
        // Read right after the guide: nothing of the guide may stay.
        {"a secondary capture", [&](const std::string& p) { return MakeDicom(p, ScClass, "7.7", "8.8"); },
         true, false, false, false, "", "", "", 0, 0, 0, 0, ""},
        {"a CT slice with its exposure", [&](const std::string& p) { return CtSlice(p, MicroAmperes); }, true,
         true, false, false, "", "", "", 120, 16, 8, 12.5, "20240112101500"},
        {"a model mesh", [&](const std::string& p) { return SaveMesh(p, "P1", "9.8.7", "Model"); }, true,
         false, true, false, "Model", "ShortScan", "9.8.7", 90, 12.5, 6.4, 0, "20240111093000"},
        {"an x-ray guide volume",
         [&](const std::string& p) { return ScanVolume(p, "4.1", "4.2", "P1", "Guide"); }, true, true, false,
         true, "Guide", "FullScan", "", 0, 0, 0, 0, ""},
        {"an X-ray 3D volume", XRay3DVolume, true, true, false, false, "", "", "", 90, 1200, 4, 33.5,
         "20240113114500"},
        {"raw data that holds no mesh",
         [&](const std::string& p) { return MakeDicom(p, RawClass, "5.5", "6.6"); }, true, false, true, false,
         "", "", "", 0, 0, 0, 0, ""},
        {"a CT slice of a unit that writes the tube current in mA only",
         [&](const std::string& p) { return CtSlice(p, MilliAmperesOnly); }, true, true, false, false, "", "",
         "", 120, 16, 7, 12.5, "20240112101500"},
        {"a CT slice without scan description or exposure",
         [&](const std::string& p) { return MakeDicom(p, CtClass, "3.3", "3.4"); }, true, true, false, false,
         "", "", "", 0, 0, 0, 0, ""},
        {"a text file",
         [&](const std::string& p) {
             // True because the file itself was made; that it does not load is what the case
             // expects.
             OrvaneTest::WriteFile(p, "not dicom");
             return true;
         },
         false, false, false, false, "", "", "", 0, 0, 0, 0, ""},
    };
    DicomReader reader;
    int number = 0;
    for (const Case& c : cases) {
        const std::string path = root.File("file" + std::to_string(++number) + ".dcm");
        ASSERT_TRUE(c.make(path)) << c.what;
        // A frame count of 0 stands for not given, so a CT slice keeps its own dose of 12.5.
        EXPECT_EQ(c.loads, reader.Load(path, 0)) << c.what;
        // The path is kept even when loading fails.
        EXPECT_EQ(path, reader.GetFilePath()) << c.what;
        EXPECT_EQ(c.volume, reader.IsVolume()) << c.what;
        EXPECT_EQ(c.mesh, reader.IsMesh()) << c.what;
        EXPECT_EQ(c.guide, reader.IsGuide()) << c.what;
        EXPECT_EQ(c.functionalMode, reader.GetFunctionalMode()) << c.what;
        EXPECT_EQ(c.scanMode, reader.GetScanMode()) << c.what;
        EXPECT_EQ("", reader.GetScanObject()) << c.what;
        EXPECT_EQ(c.referencedSeries, reader.GetReferencedSeriesUid()) << c.what;
        EXPECT_DOUBLE_EQ(c.kvp, reader.GetKvp()) << c.what;
        EXPECT_DOUBLE_EQ(c.exposureTime, reader.GetExposureTime()) << c.what;
        EXPECT_DOUBLE_EQ(c.tubeCurrent, reader.GetTubeCurrent()) << c.what;
        EXPECT_DOUBLE_EQ(c.dose, reader.GetAreaDoseProduct()) << c.what;
        EXPECT_EQ(0u, reader.GetAcquisitionDateTime().find(c.acquired)) << c.what << ": " << reader.GetAcquisitionDateTime();
        // An empty expected text is found at position 0 of any string, so the check above cannot
        // notice a date where none belongs; this one does.
        EXPECT_EQ(c.acquired[0] == '\0', reader.GetAcquisitionDateTime().empty()) << c.what;
        EXPECT_EQ(c.loads ? "P1" : "", reader.GetPatientId()) << c.what;
    }
}

// The dose of a CT slice is multiplied by the frame count, with 0 taken as 1: 12.5 * 40 = 500. A
// converted slice and a multi-frame volume already carry the whole dose, so the count leaves them
// at 12.5 and 33.5.
TEST_F(FileSystemSource, AreaDoseProductOfAVolumeCoversTheFramesGivenAndOneWhenNoneAre) {
    const std::string slice = root.File("slice.dcm");
    // Differs from the plain slice only by the added (0018,1020) line, which is what keeps its
    // dose from being multiplied.
    const std::string converted = root.File("converted.dcm");
    const std::string volume = root.File("volume.dcm");
    ASSERT_TRUE(CtSlice(slice, MicroAmperes));
    // A converter's slices each carry the dose of the whole volume already.
    ASSERT_TRUE(
        CtSlice(converted, MicroAmperes + "(0018,1020) LO [Vantel Volume Converter##1.0##01/02/2024]\n"));
    ASSERT_TRUE(XRay3DVolume(volume));
    const struct {
        const char* what;
        // Refers to one of the path strings above, which outlive the table.
        const std::string& path;
        int32_t frameCount;
        double dose;
    } cases[] = {
        {"a CT slice, count not given", slice, 0, 12.5},
        {"a CT slice alone", slice, 1, 12.5},
        {"a CT slice of a series of 40", slice, 40, 500},
        {"a converted CT slice of a series of 40", converted, 40, 12.5},
        {"an X-ray 3D volume, count not given", volume, 0, 33.5},
        {"an X-ray 3D volume given its frames", volume, 3, 33.5},
    };
    for (const auto& c : cases) {
        DicomReader reader;
        ASSERT_TRUE(reader.Load(c.path, c.frameCount)) << c.what;
        EXPECT_DOUBLE_EQ(c.dose, reader.GetAreaDoseProduct()) << c.what;
    }
}

// Stands for a mesh layer whose helper opens the file but finds no acquisition record.
class RecordlessMeshes : public DicomReader::Extension {
public:
    // Calls each file a guide without opening it, so the guide flag does not depend on what the
    // file holds.
    bool ReadScanDescription(const std::string&, DicomReader::ScanDescription& description) override {
        description.functionalMode = "Guide";
        return true;
    }
    bool ReadVolumeAcquisition(const std::string&, const std::string&, int32_t,
                               DicomReader::Acquisition&) override {
        return false;
    }
    MeshResult ReadMeshAcquisition(const std::string&, DicomReader::Acquisition&) override {
        return MeshWithoutAcquisition;
    }
};

// Loads the same mesh with three settings: an extension that finds no record, no extension, and
// the one installed before. Loading fails only with the first, and the guide mode is known only
// while an extension is in place.
TEST_F(FileSystemSource, MeshWithoutAcquisitionRecordFailsAndNoExtensionReadsNoScanTexts) {
    const std::string mesh = root.File("mesh.dcm");
    const std::string volume = root.File("guide-volume.dcm");
    ASSERT_TRUE(SaveMesh(mesh, "P1", "9.8.7", "Guide"));
    ASSERT_TRUE(ScanVolume(volume, "4.1", "4.2", "P1", "Guide"));
    DicomReader reader;
    // The extension is shared by all readers, so the previous one is kept here and put back at the
    // end. The checks from here on are EXPECTs, since a failing ASSERT would return early and
    // leave the replacement to later tests.
    std::unique_ptr<DicomReader::Extension> installed = DicomReader::SetExtension(std::make_unique<RecordlessMeshes>());
    EXPECT_FALSE(reader.Load(mesh, 0));
    EXPECT_EQ("P1", reader.GetPatientId()) << "the values read before the failure stay";
    // Only meshes need the record: a volume still loads.
    EXPECT_TRUE(reader.Load(volume, 0));
    EXPECT_TRUE(reader.IsGuide());

    // The returned RecordlessMeshes is not kept, so it is destroyed here.
    DicomReader::SetExtension(nullptr);
    EXPECT_TRUE(reader.Load(mesh, 0));
    EXPECT_TRUE(reader.IsMesh());
    // The file was saved as a guide, but without an extension its functional mode is not read, and
    // the voltage stays 0 as well.
    EXPECT_FALSE(reader.IsGuide());
    EXPECT_DOUBLE_EQ(0.0, reader.GetKvp());
    DicomReader::SetExtension(std::move(installed));
    // Loading as a guide again shows that the earlier extension is back in place.
    EXPECT_TRUE(reader.Load(mesh, 0));
    EXPECT_TRUE(reader.IsGuide());
}

} // namespace
