// The DICOM header reader of the data sources over real files: meshes saved by the mesh helper, CT files
// with and without a scan description, a secondary capture and a file that is not DICOM.
#include "DataSources/DicomReader.h"
#include "FileSystemSourceFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace FileSystemTest;
using DataSourceTest::MakeDicom;
using IOWrapper::DicomReader;

namespace {

TEST_F(FileSystemSource, HeaderReaderTellsGuidesMeshesAndVolumesApartAndClearsBetweenFiles) {
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> make;
        bool loads, volume, mesh, guide;
        const char* functionalMode;
        const char* scanMode;
        const char* referencedSeries;
        double kvp, exposureTime, tubeCurrent;
        const char* acquired;
    };
    const Case cases[] = {
        {"a guide mesh", [&](const std::string& p) { return SaveMesh(p, "P1", "9.8.7", "Guide"); },
         true, false, true, true, "Guide", "ShortScan", "9.8.7", 90, 12.5, 6.4, "20240111093000"},
        // Read right after the guide: nothing of the guide may stay.
        {"a secondary capture", [&](const std::string& p) { return MakeDicom(p, ScClass, "7.7", "8.8"); },
         true, false, false, false, "", "", "", 0, 0, 0, ""},
        {"a model mesh", [&](const std::string& p) { return SaveMesh(p, "P1", "9.8.7", "Model"); },
         true, false, true, false, "Model", "ShortScan", "9.8.7", 90, 12.5, 6.4, "20240111093000"},
        {"an x-ray guide volume", [&](const std::string& p) { return ScanVolume(p, "4.1", "4.2", "P1", "Guide"); },
         true, true, false, true, "Guide", "FullScan", "", 0, 0, 0, ""},
        {"raw data that holds no mesh", [&](const std::string& p) { return MakeDicom(p, RawClass, "5.5", "6.6"); },
         true, false, true, false, "", "", "", 0, 0, 0, ""},
        {"a CT slice without scan description",
         [&](const std::string& p) { return MakeDicom(p, CtClass, "3.3", "3.4"); },
         true, true, false, false, "", "", "", 0, 0, 0, ""},
        {"a text file", [&](const std::string& p) { OrvaneTest::WriteFile(p, "not dicom"); return true; },
         false, false, false, false, "", "", "", 0, 0, 0, ""},
    };
    DicomReader reader;
    int number = 0;
    for (const Case& c : cases) {
        const std::string path = root.File("file" + std::to_string(++number) + ".dcm");
        ASSERT_TRUE(c.make(path)) << c.what;
        EXPECT_EQ(c.loads, reader.Load(path, 0)) << c.what;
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
        EXPECT_DOUBLE_EQ(0.0, reader.GetAreaDoseProduct()) << c.what;
        EXPECT_EQ(0u, reader.GetAcquisitionDateTime().find(c.acquired)) << c.what << ": " << reader.GetAcquisitionDateTime();
        EXPECT_EQ(c.acquired[0] == '\0', reader.GetAcquisitionDateTime().empty()) << c.what;
        EXPECT_EQ(c.loads ? "P1" : "", reader.GetPatientId()) << c.what;
    }
}

// Stands for a mesh layer whose helper opens the file but finds no acquisition record.
class RecordlessMeshes : public DicomReader::Extension {
public:
    bool ReadScanDescription(const std::string&, DicomReader::ScanDescription& description) override {
        description.functionalMode = "Guide";
        return true;
    }
    bool ReadVolumeAcquisition(const std::string&, int32_t, DicomReader::Acquisition&) override { return false; }
    MeshResult ReadMeshAcquisition(const std::string&, DicomReader::Acquisition&) override {
        return MeshWithoutAcquisition;
    }
};

TEST_F(FileSystemSource, MeshWithoutAcquisitionRecordFailsAndNoExtensionReadsNoScanTexts) {
    const std::string mesh = root.File("mesh.dcm");
    const std::string volume = root.File("guide-volume.dcm");
    ASSERT_TRUE(SaveMesh(mesh, "P1", "9.8.7", "Guide"));
    ASSERT_TRUE(ScanVolume(volume, "4.1", "4.2", "P1", "Guide"));
    DicomReader reader;
    std::unique_ptr<DicomReader::Extension> installed = DicomReader::SetExtension(std::make_unique<RecordlessMeshes>());
    EXPECT_FALSE(reader.Load(mesh, 0));
    EXPECT_EQ("P1", reader.GetPatientId()) << "the values read before the failure stay";
    // Only meshes need the record: a volume still loads.
    EXPECT_TRUE(reader.Load(volume, 0));
    EXPECT_TRUE(reader.IsGuide());

    DicomReader::SetExtension(nullptr);
    EXPECT_TRUE(reader.Load(mesh, 0));
    EXPECT_TRUE(reader.IsMesh());
    EXPECT_FALSE(reader.IsGuide());
    EXPECT_DOUBLE_EQ(0.0, reader.GetKvp());
    DicomReader::SetExtension(std::move(installed));
    EXPECT_TRUE(reader.Load(mesh, 0));
    EXPECT_TRUE(reader.IsGuide());
}

} // namespace
