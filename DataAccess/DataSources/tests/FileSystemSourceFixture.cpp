/*
 * Builds the DICOM, mesh and analysis files that the file-system source tests run on, and reads
 * back what a source or a folder holds so that two states can be compared. SetUp lays out the
 * volume folder below the temporary root, and the other helpers add files around it or store
 * objects through an IOFSWrapper. A guide is stored in steps that depend on each other: an
 * analysis has to exist, a mesh is saved below the root, then CreateMesh files it under that
 * analysis. The free functions at the end return sorted containers, so results compare equal
 * whatever order the disk or the source lists things in.
 */
#include "FileSystemSourceFixture.h"

#include "DataSet/InstanceDataRow.h"
#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/FilePathManager.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Mesh/MeshAcquisitionInformation.h"
#include "Mesh/MeshDataSetHelper.h"
#include "MeshTestSupport.h"

#include <algorithm>
#include <filesystem>

namespace FileSystemTest {

using DataSourceTest::MakeDicom;
using namespace Orvane::DataModule;

void FileSystemSource::SetUp() {
    if (!OrvaneTest::HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm is missing: no DICOM fixtures";
    // The adapter is registered before any source opens a file, since the DICOM files are read
    // through it. A failed ASSERT leaves SetUp at once, and the test body is then not run.
    ASSERT_TRUE(DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter());
    volumeFolder = root.File("Patient/Volume");
    FileUtilsUTF8::CreateFolders(volumeFolder);
    ASSERT_TRUE(MakeDicom(volumeFolder + "/a.dcm", CtClass, "1.2.3.4.1", "9.8.7"));
    ASSERT_TRUE(MakeDicom(volumeFolder + "/b.DCM", CtClass, "1.2.3.4.2", "9.8.7"));
    OrvaneTest::WriteFile(volumeFolder + "/c.txt", "text");
}

std::string FileSystemSource::Image(const std::string& name, const std::string& uid, const std::string& series) {
    const std::string path = root.File(name);
    FileUtilsUTF8::CreateFolders(FileUtilsUTF8::GetParentFolder(path));
    // ASSERT macros need a function returning void, so a failure here is only recorded and the
    // path is returned even if no image was made.
    EXPECT_TRUE(MakeDicom(path, ScClass, uid, series));
    return path;
}

bool FileSystemSource::NewAnalysis(IOWrapper::IOFSWrapper& source, wxString& uid, const std::string& text) {
    // The stream reads the caller's bytes in place without copying them, so the text has to
    // outlive the CreateAnalysis3D call.
    wxMemoryInputStream content(text.data(), text.size());
    return source.CreateAnalysis3D(content, IOWrapper::ObjectDescription(), uid);
}

bool FileSystemSource::ScanVolume(const std::string& path, const std::string& instanceUid,
                                  const std::string& seriesUid, const std::string& patientId,
                                  const std::string& functionalMode) {
    FileUtilsUTF8::CreateFolders(FileUtilsUTF8::GetParentFolder(path));
    return MakeDicom(path, CtClass, instanceUid, seriesUid, patientId,
                     DataSourceTest::CustomDataDump({{MeshAcquisitionInformation::FunctionModeKey, functionalMode},
                                                      {MeshAcquisitionInformation::ScanModeKey, "FullScan"}}));
}

bool FileSystemSource::AnalysisWithAGuide() {
    IOWrapper::IOFSWrapper folder(Volume(), "Viewer", "2.0");
    wxString analysis, guide;
    IOWrapper::ObjectDescription description;
    description.Name = "Guide1";
    // The chain's order matters: NewAnalysis fills the analysis UID that CreateMesh takes, and
    // SaveMesh writes the file it names. The first failure stops the rest. The source closes on
    // return, so a test reaches these objects through a source of its own.
    return NewAnalysis(folder, analysis, "<vantel><VeloContext Uid=\"a\"/></vantel>") &&
           SaveMesh(root.File("in/guide.mesh"), "P1", "9.8.7", "Guide") &&
           folder.CreateMesh("", analysis, IOWrapper::IOWrapperBase::XRayGuide,
                             wxFileName(DataSourceTest::Wx(root.File("in/guide.mesh"))), description, guide);
}

bool FileSystemSource::SaveMesh(const std::string& path, const std::string& patientId,
                                const std::string& referencedSeries, const std::string& functionalMode) {
    Orvane::ObjectsIO::MeshDataSetHelper mesh;
    Orvane::ObjectsIO::AcquisitionInformation record = MeshTest::SampleRecord();
    record.m_AcquisitionDateTime.FromString("20240111093000");
    record.m_ExposureTime.SetValue(12.5);
    record.m_XRayTubeCurrent.SetValue(6400);
    InstanceDataRow* instance = nullptr;
    // Any failing step returns before the disk is touched. Of the patient's values only the ID is
    // set; the name, date and sex stay default-constructed.
    if (!MeshTest::FillSampleMesh(mesh) || !mesh.SetAcquisitionInformation(record) ||
        !mesh.SetPatientValues(patientId, PersonNameDataType(), DateTimeDataType(),
                               CodedStringDataType<Sex::Enum>()) ||
        !mesh.GetInstanceRow(instance) || instance == nullptr)
        return false;
    MeshAcquisitionInformation scan;
    scan.SetFunctionMode(Orvane::ObjectsIO::FunctionModeFromKey(functionalMode));
    scan.SetScanMode(Orvane::ObjectsIO::ScanModeFromKey("ShortScan"));
    scan.Write(*instance);
    // The row is reached through a pointer obtained from the mesh, so the scan description and
    // this series have to be written into it before Save.
    instance->m_CustomData[MeshAcquisitionInformation::ReferencedSeriesKey].AssignBytes(referencedSeries);
    FileUtilsUTF8::CreateFolders(FileUtilsUTF8::GetParentFolder(path));
    return mesh.Save(path);
}

bool FileSystemSource::StoreCrossSectionAndGuide(IOWrapper::IOFSWrapper& source, const wxString& analysis,
                                                 wxString& crossSection, wxString& guide) {
    auto* payload = new IOWrapper::DataCrossSectionXray3D();
    // The handle is what CreateCrossSection takes; the raw pointer is kept only to reach the typed
    // setters.
    IOWrapper::ClientDataPtr handle(payload);
    payload->SetImageFileName(wxFileName(DataSourceTest::Wx(Image("in/slice.dcm", "3.1", "3.2"))));
    payload->SetImageOverlay(Portability::XmlStream("<overlay/>"));
    IOWrapper::ObjectDescription description;
    description.Name = "Guide1";
    return source.CreateCrossSection(analysis, handle, crossSection) &&
           SaveMesh(root.File("in/guide.mesh"), "P1", "9.8.7", "Guide") &&
           source.CreateMesh("", analysis, IOWrapper::IOWrapperBase::XRayGuide,
                             wxFileName(DataSourceTest::Wx(root.File("in/guide.mesh"))), description, guide);
}

std::map<std::string, std::vector<std::string>> ContentsByAnalysis(IOWrapper::IOFSWrapper& source) {
    std::map<std::string, std::vector<std::string>> pictures;
    IOWrapper::UidList analyses;
    EXPECT_TRUE(source.GetAnalysis3DUIDList(analyses));
    for (const wxString& uid : analyses) {
        wxMemoryOutputStream text;
        IOWrapper::ObjectDescription description;
        EXPECT_TRUE(source.GetAnalysis3DContents(uid, text, description));
        // Analyses are keyed by text, not UID, so sources that number them differently still
        // compare. Indexing creates the entry even when nothing lies below the analysis, and two
        // analyses with identical text share one entry.
        std::vector<std::string>& files = pictures[DataSourceTest::StreamText(text)];
        IOWrapper::UidList below;
        // All three calls fill one list, which counts on each adding to it. Their results are
        // ignored.
        source.GetSnapshotUIDList(uid, below);
        source.GetCrossSectionUIDList(uid, below);
        source.GetGuideUIDList(uid, IOWrapper::IOWrapperBase::XRayGuide, below);
        for (const wxString& object : below) {
            wxFileName file;
            EXPECT_TRUE(source.GetObjectFileName(object, file));
            files.push_back(OrvaneTest::ReadFile(file.GetFullPath().utf8_string()));
        }
        std::sort(files.begin(), files.end());
    }
    return pictures;
}

std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    std::error_code error;
    // With the error code nothing is thrown by the walk itself: a missing folder gives an empty
    // map, and a failure part way ends the loop with the files found so far. Links are excluded
    // explicitly because is_regular_file follows them.
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error))
        if (entry->is_regular_file() && !entry->is_symlink())
            files[entry->path().string()] = OrvaneTest::ReadFile(entry->path().string());
    return files;
}

std::set<std::string> Listed(const wxFileName& volume) {
    IOWrapper::IOFSWrapper source(volume, "Viewer", "2.0");
    std::set<std::string> listed;
    // The table holds every registered object, so stored analyses appear beside the slices: two
    // slices and one analysis give three paths.
    for (const auto& [uid, entry] : source.GetFileTable().GetFileTable())
        listed.insert(entry.Utf8Path);
    return listed;
}

} // namespace FileSystemTest
