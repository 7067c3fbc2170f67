// The file and DICOMDIR adapters over the DICOM access library when DCMTK under it throws: on a
// directory record whose type text is malformed, and at each toolkit call a test arms. The library
// answers its failure, the adapters refuse the file like any other, nothing is changed, and the
// process lives.
#include "DicomDirTestSupport.h"
#include "DicomLibraryFault.h"
#include "VendorTestSupport.h"

#include "DataSet/PatientDataSet.h"
#include "DicomFile/EtiamDirDataAdapter.h"
#include "DicomFile/EtiamFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace {

using namespace DicomDirTest;
using namespace OrvaneTest;

// Every file below the folder with its bytes.
std::map<std::string, std::string> FolderContent(const std::string& folder) {
    std::map<std::string, std::string> content;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            content[entry.path().string()] = ReadFile(entry.path().string());
    }
    return content;
}

// Whether the library opened the data set file; the data set is closed again.
bool OpensDataSet(const std::string& path) {
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccNode dataSet = library.dcAccOpenDataSetFile(path.c_str(), DCMACC32_OPEN_DEFERRED);
    if (dataSet != nullptr)
        library.dcAccCloseDataSet(dataSet);
    return dataSet != nullptr;
}

// Whether the library opened the DICOMDIR; it is closed again.
bool OpensDicomDir(const std::string& path) {
    const DcmAcc32Functions& library = DcmAcc32();
    DcAccDicomDir dicomDir = library.dcAccOpenDicomDir(path.c_str(), DCMACC32_OPEN_DEFERRED);
    if (dicomDir != nullptr)
        library.dcAccCloseDicomDir(dicomDir);
    return dicomDir != nullptr;
}

class VendorLibraryFault : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureDcmAcc32Loaded()) << "the access library is not beside the tests";
        // The library's private copies of DICOMDIRs go below the test's folder, where the checks see
        // them.
        if (const char* previous = std::getenv("TMPDIR"))
            m_PreviousTemporaryFolder = previous;
        std::filesystem::create_directories(m_Folder.File("tmp"));
        setenv("TMPDIR", m_Folder.File("tmp").c_str(), 1);
    }
    void TearDown() override {
        if (m_PreviousTemporaryFolder.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_PreviousTemporaryFolder.c_str(), 1);
    }

    ScopedTempDir m_Folder;
    std::string m_PreviousTemporaryFolder;
};

// The second file puts a Specific Character Set before the directory's elements: the header read that
// tells a DICOMDIR stops there, and the toolkit throws inside the constructor of its directory class,
// which would lose the file object it made (the leak check at the process's end tells).
TEST_F(VendorLibraryFault, DirectoryRecordWithAMalformedTypeIsRefusedWhileTheOwnReaderReadsIt) {
    for (const char* name :
         {"bad-malformed-record-type.dcm", "bad-malformed-record-type-after-the-character-set.dcm"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadFile(TestDataDir() + "/dicomdir-corpus/" + name);
        ASSERT_FALSE(bytes.empty());
        const std::string path = m_Folder.File("DICOMDIR");
        WriteFile(path, bytes);
        const auto before = FolderContent(m_Folder.Path());

        EXPECT_FALSE(OpensDataSet(path));
        EXPECT_FALSE(OpensDicomDir(path));
        PatientDataSet fileRows;
        DataCollection<InstanceDataRow*> instances;
        EXPECT_FALSE(
            EtiamFileDataAdapter(path).Fill(fileRows, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(instances.GetCount(), 0u);
        PatientDataSet directoryRows;
        EXPECT_FALSE(EtiamDirDataAdapter(path).Fill(directoryRows));
        EXPECT_TRUE(RowLines(directoryRows).empty());
        EXPECT_EQ(FolderContent(m_Folder.Path()), before);

        VantelFileDataAdapter own(path);
        ASSERT_TRUE(own.Open(DicomFileDataAdapter::OpenForReading, std::string()));
        EXPECT_NE(own.FindRootElement(DicomAttributeId::DirectoryRecordSequence), nullptr);
        own.Close(nullptr);
    }
}

// Each kind of export, called directly and through its adapter, with the toolkit call below it made
// to throw a standard exception and an object of no standard type: the export answers its failure
// (null or 0), the adapter refuses, every file is as it was (no temporary file left), and the same
// call succeeds once the point is disarmed.
TEST_F(VendorLibraryFault, EveryKindOfExportAnswersItsFailureWhenTheToolkitThrows) {
    ASSERT_TRUE(MakeInstanceFolder(m_Folder.File("set")));
    const std::string image = m_Folder.File("set/DATA/P1/IM1");
    const std::string dicomDir = m_Folder.File("set/DICOMDIR");
    const DcmAcc32Functions& library = DcmAcc32();
    ASSERT_GT(library.dcCreateDicomdir(m_Folder.File("set").c_str(), nullptr, 0), 0);
    const std::string saved = m_Folder.File("saved.dcm");
    WriteFile(saved, "earlier content");
    DcAccNode dataSet = library.dcAccOpenDataSetFile(image.c_str(), DCMACC32_OPEN_DEFERRED);
    ASSERT_NE(dataSet, nullptr);
    const std::int32_t noProfile = 4;

    const struct {
        const char* what;
        const char* point;
        std::function<bool()> succeeds;
    } cases[] = {
        {"data set opened", "open", [&] { return OpensDataSet(image); }},
        {"file filled", "open",
         [&] {
             PatientDataSet rows;
             return EtiamFileDataAdapter(image).Fill(rows);
         }},
        {"data set saved", "save",
         [&] { return library.dcAccSaveDataSetAs(dataSet, saved.c_str(), DCMACC32_SAVE_PART10) == 1; }},
        {"file written", "save",
         [&] {
             EtiamFileDataAdapter writer(saved);
             return writer.Open(DicomFileDataAdapter::OpenForWriting, image) && writer.Close(nullptr);
         }},
        {"DICOMDIR opened", "dicomdir", [&] { return OpensDicomDir(dicomDir); }},
        {"DICOMDIR filled", "dicomdir",
         [&] {
             PatientDataSet rows;
             return EtiamDirDataAdapter(dicomDir).Fill(rows);
         }},
        {"DICOMDIR created", "create-dicomdir",
         [&] { return library.dcCreateDicomdir(m_Folder.File("set").c_str(), nullptr, 0) > 0; }},
        {"DICOMDIR written", "create-dicomdir",
         [&] { return EtiamDirDataAdapter(m_Folder.File("set")).WriteDicomDir(&noProfile); }},
    };
    for (const auto& c : cases) {
        for (const std::string& armed : {std::string(c.point), std::string(c.point) + "/other"}) {
            SCOPED_TRACE(std::string(c.what) + ", fault " + armed);
            const auto before = FolderContent(m_Folder.Path());
            {
                ArmedLibraryFault fault(armed);
                EXPECT_FALSE(c.succeeds());
            }
            EXPECT_EQ(FolderContent(m_Folder.Path()), before);
            EXPECT_TRUE(c.succeeds());
        }
    }
    library.dcAccCloseDataSet(dataSet);
}

} // namespace
