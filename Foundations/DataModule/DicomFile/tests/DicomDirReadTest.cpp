// The own DICOMDIR adapter reading crafted directories: roots, refused instances, the files records
// name, links that lie or go round, and the directories it refuses.
#include "DicomDirTestSupport.h"

#include "ScopedTempDir.h"

#include "DataSet/BasicPatientDataSetComparer.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/VantelDirDataAdapter.h"

#include <gtest/gtest.h>

namespace {

using namespace DicomDirTest;
using namespace OrvaneTest;

// The name follows from the ID, "A" giving Name^A, so patients with different IDs differ in both
// keys. As in the other key helpers, the elements are joined in ascending tag order, since
// CraftDicomDir appends them to the record unchanged.
std::string PatientKeys(const std::string& id) {
    return Element(0x0010, 0x0010, "PN", "Name^" + id) + Element(0x0010, 0x0020, "LO", id);
}

std::string StudyKeys(const std::string& uid) {
    return Element(0x0008, 0x0020, "DA", "20240102") + Element(0x0008, 0x0030, "TM", "101500") +
           Element(0x0020, 0x000D, "UI", uid) + Element(0x0020, 0x0010, "SH", "S1");
}

// Holds no SOP class, and the instance number is 1 for any image, so two records made here differ
// only by file ID and instance UID.
std::string ImageKeys(const std::string& fileId, const std::string& uid) {
    return Element(0x0004, 0x1500, "CS", fileId) + Element(0x0004, 0x1511, "UI", uid) +
           Element(0x0020, 0x0013, "IS", "1");
}

class DicomDirRead : public testing::Test {
protected:
    DicomDirRead() {
        m_Rows.SetComparer(std::make_unique<Orvane::DataModule::BasicPatientDataSetComparer>(false));
    }

    // Replaces the DICOMDIR and reads it with a new adapter, but into the same m_Rows. A second
    // call in one test therefore also shows whether the rows of the first were cleared.
    bool Fill(const std::string& bytes) {
        WriteFile(m_Folder.File("DICOMDIR"), bytes);
        return VantelDirDataAdapter(m_Folder.File("DICOMDIR")).Fill(m_Rows);
    }

    // One patient, study and series over instance records of the given types and keys, in order.
    static std::vector<CraftedRecord>
    OneSeries(const std::vector<std::pair<std::string, std::string>>& instances) {
        // Patient, study and series take the indexes 0, 1 and 2, so the first instance is record
        // 3, which the series' lower link names. Without instances that link is -1, written as
        // offset 0.
        std::vector<CraftedRecord> records = {{"PATIENT", -1, 1, PatientKeys("P1")},
                                              {"STUDY", -1, 2, StudyKeys(UidRoot + "1")},
                                              {"SERIES", -1, instances.empty() ? -1 : 3, ""}};
        // The record being built is not in the vector yet, so its own index is records.size() and
        // the next one's is that plus 1. With two instances the first is record 3 and links to 4;
        // the second ends the chain with -1.
        for (std::size_t i = 0; i < instances.size(); ++i)
            records.push_back({instances[i].first, i + 1 < instances.size() ? int(records.size()) + 1 : -1,
                               -1, instances[i].second});
        return records;
    }

    ScopedTempDir m_Folder;
    PatientDataSet m_Rows;
};

TEST_F(DicomDirRead, RootOffsetZeroReadsEveryPatient) {
    // No patient links to the next, so following links from any one of them would reach that
    // patient alone.
    const std::vector<CraftedRecord> records = {{"PATIENT", -1, -1, PatientKeys("A")},
                                                {"PATIENT", -1, -1, PatientKeys("B")},
                                                {"PATIENT", -1, -1, PatientKeys("C")}};
    ASSERT_TRUE(Fill(CraftDicomDir(records, -1)));
    EXPECT_EQ(m_Rows.GetPatientCount(), 3u);
    // Root index 1 is patient B, whose next link is empty, so only B is read. A count of 4 here
    // would mean that the three earlier rows had stayed.
    ASSERT_TRUE(Fill(CraftDicomDir(records, 1)));
    EXPECT_EQ(m_Rows.GetPatientCount(), 1u)
        << "a root chain of one record, the rows of the last fill cleared";
    EXPECT_FALSE(Fill(CraftDicomDir(records, -1, 4))) << "a root offset that names no record";
}

// A series record answers with the result of the last instance in its chain, so the place of a
// refused image decides what Fill returns, though not which rows are kept.
TEST_F(DicomDirRead, RefusedImageBeforeAnAcceptedOneStillSucceeds) {
    // IM1 and IM2 share this instance UID, so whichever of them comes second is refused as a
    // duplicate. IM3 has its own.
    const std::string same = UidRoot + "10";
    ASSERT_TRUE(Fill(CraftDicomDir(OneSeries({{"IMAGE", ImageKeys("IM1", same)},
                                              {"IMAGE", ImageKeys("IM2", same)},
                                              {"IMAGE", ImageKeys("IM3", UidRoot + "11")}}),
                                   0)));
    EXPECT_EQ(m_Rows.GetInstanceCount(), 2u);

    EXPECT_FALSE(Fill(CraftDicomDir(OneSeries({{"IMAGE", ImageKeys("IM1", same)},
                                               {"IMAGE", ImageKeys("IM3", UidRoot + "11")},
                                               {"IMAGE", ImageKeys("IM2", same)}}),
                                    0)))
        << "the series answers for its last instance";
    EXPECT_EQ(m_Rows.GetInstanceCount(), 2u) << "the accepted instances stay";
}

struct ReferencedFile {
    const char* fileId;
    const char* expected; // under the DICOMDIR's folder; null when the record is refused
};

// Both separators are taken, and a leading one is dropped, so the path stays relative to the
// DICOMDIR's folder. The last entry goes down one level and up two, which ends above the folder
// although it starts inside it.
const ReferencedFile kReferencedFiles[] = {
    {"IMAGES\\IM1", "/IMAGES/IM1"},   {"IM1", "/IM1"},
    {"\\IMAGES\\IM2", "/IMAGES/IM2"}, {"/IMAGES/IM3", "/IMAGES/IM3"},
    {"..\\..\\ETC\\PASSWD", nullptr}, {"IMAGES\\..\\..\\X", nullptr},
};

TEST_F(DicomDirRead, ImageRecordNamesAFileInTheDicomDirsFolder) {
    for (const ReferencedFile& file : kReferencedFiles) {
        // The series has a single instance, so the result of Fill is the result for this file ID.
        const bool filled =
            Fill(CraftDicomDir(OneSeries({{"IMAGE", ImageKeys(file.fileId, UidRoot + "1")}}), 0));
        ASSERT_EQ(filled, file.expected != nullptr) << file.fileId;
        if (!filled)
            continue;
        DataCollection<InstanceDataRow*> instances;
        m_Rows.GetInstanceRows(instances);
        InstanceDataRow* image = instances.GetFirst();
        ASSERT_NE(image, nullptr);
        // The record gives no SOP class, so the class stays the unknown image one; the category
        // comes from the record type IMAGE.
        EXPECT_EQ(image->GetSOPClass(), SOPClass::UnknownImageStorage);
        EXPECT_TRUE(image->IsOfCategory(Orvane::DataModule::DataRowCategory::Image));
        // None of these files exists: the path is put together from the record, and reading the
        // directory does not depend on opening them.
        EXPECT_EQ(image->m_SourceFile.GetValue(), m_Folder.Path() + file.expected) << file.fileId;
    }
}

TEST_F(DicomDirRead, SeriesOfRawDataOrDocumentsKeepTheirInstances) {
    // This record carries neither an instance UID nor an instance number, and still has to give a
    // row.
    const std::string raw = Element(0x0004, 0x1500, "CS", "RAW1") +
                            Element(0x0008, 0x0023, "DA", "20240102") +
                            Element(0x0008, 0x0033, "TM", "101500");
    ASSERT_TRUE(Fill(CraftDicomDir(OneSeries({{"RAW DATA", raw}}), 0)));
    DataCollection<InstanceDataRow*> instances;
    m_Rows.GetInstanceRows(instances);
    ASSERT_EQ(instances.GetCount(), 1u);
    EXPECT_TRUE(instances.GetFirst()->IsOfCategory(Orvane::DataModule::DataRowCategory::RawData));

    const std::string document = Element(0x0004, 0x1500, "CS", "DOC1") +
                                 Element(0x0042, 0x0010, "ST", "Report") +
                                 Element(0x0042, 0x0012, "LO", "application/pdf");
    ASSERT_TRUE(Fill(CraftDicomDir(OneSeries({{"ENCAP DOC", document}}), 0)));
    // The count is 1 again because Fill cleared the raw data row and GetInstanceRows starts the
    // collection afresh. The pointers collected before the second Fill must not be used after it.
    m_Rows.GetInstanceRows(instances);
    ASSERT_EQ(instances.GetCount(), 1u);
    // The title is a member of the document's own row class, so the cast also proves that the
    // record type chose that class.
    auto* read = dynamic_cast<Orvane::DataModule::EncapsulatedDocumentDataRow*>(instances.GetFirst());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_DocumentTitle.GetValue(Encoding::UTF8), "Report");
}

TEST_F(DicomDirRead, LinksThatGoRoundOrMeetAgainAreFollowedOnce) {
    // P1 -> P2 -> P1 ..., both patients' lower links name the same study, whose next link names itself.
    std::vector<CraftedRecord> records = {{"PATIENT", 1, 2, PatientKeys("P1")},
                                          {"PATIENT", 0, 2, PatientKeys("P2")},
                                          {"STUDY", 2, 3, StudyKeys(UidRoot + "1")},
                                          {"SERIES", 3, 3, ""}};
    // Following each offset once is what makes this end. The study is reached from both patients
    // but counted once, and the series, which names itself as next and as lower, gives one row.
    ASSERT_TRUE(Fill(CraftDicomDir(records, 0)));
    EXPECT_EQ(m_Rows.GetPatientCount(), 2u);
    EXPECT_EQ(m_Rows.GetStudyCount(), 1u);
    EXPECT_EQ(m_Rows.GetSeriesCount(), 1u);

    // Links into the middle of an item or past the end of the file name no record.
    records = {{"PATIENT", -1, -1, PatientKeys("P1"), 7, 0x7FFFFFFF}};
    // A raw offset takes the place of the index link. A link that names no record only ends the
    // chain: the patient is still read and Fill succeeds.
    ASSERT_TRUE(Fill(CraftDicomDir(records, 0)));
    EXPECT_EQ(m_Rows.GetStudyCount(), 0u);
}

TEST_F(DicomDirRead, RefusesWhatIsNoDirectoryOfPatients) {
    // The 200 extra characters take the text past the 132 bytes of preamble and prefix, so it is
    // refused for its content and not for being short.
    EXPECT_FALSE(Fill("no DICOM at all, and long enough to be read as something: " + std::string(200, 'x')));
    EXPECT_FALSE(Fill(Part10(Ul(0x0004, 0x1200, 0)))) << "no record sequence";
    EXPECT_FALSE(Fill(CraftDicomDir({}, -1))) << "an empty record sequence";
    EXPECT_FALSE(Fill(CraftDicomDir({{"STUDY", -1, -1, StudyKeys(UidRoot + "1")}}, -1))) << "no patient";
    EXPECT_FALSE(Fill(CraftDicomDir({{"patient", -1, -1, PatientKeys("P1")}}, -1))) << "a type in lower case";

    // A data set of another kind is refused before anything is read or cleared.
    Orvane::DataModule::CorePatientDataSet transfers(Orvane::DataModule::DataSetType::Transfer);
    // The patient added here would be gone if Fill cleared the rows before checking the kind of
    // the data set.
    ASSERT_TRUE(transfers.AddPatient(transfers.NewPatientRow()));
    // The directory on disk is a good one, so the refusal below can only come from the data set.
    WriteFile(m_Folder.File("DICOMDIR"), CraftDicomDir({{"PATIENT", -1, -1, PatientKeys("P1")}}, 0));
    EXPECT_FALSE(VantelDirDataAdapter(m_Folder.Path()).Fill(transfers));
    EXPECT_EQ(transfers.GetPatientCount(), 1u);
}

TEST_F(DicomDirRead, FactoryMakesTheAdapterForAFolderAndFillListsItsInstances) {
    // Registered before the factory is asked for this adapter type below.
    ASSERT_TRUE(RegisterVantelDirDataAdapter());
    const std::string bytes = CraftDicomDir(
        OneSeries({{"IMAGE", ImageKeys("IM1", UidRoot + "1")}, {"IMAGE", ImageKeys("IM2", UidRoot + "2")}}),
        0);
    WriteFile(m_Folder.File("DICOMDIR"), bytes);
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelDir, m_Folder.Path());
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->GetAdapterType(), DataAdapterType::VantelDir);
    DataCollection<InstanceDataRow*> instances;
    // This form of Fill also hands back the instances it read, two here, besides filling the rows.
    ASSERT_TRUE(adapter->Fill(m_Rows, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(instances.GetCount(), 2u);

    // Reading ends without writing: the file stays as it was.
    auto& dicomDir = dynamic_cast<VantelDirDataAdapter&>(*adapter);
    ASSERT_TRUE(dicomDir.Open(VantelDirDataAdapter::OpenForReading));
    EXPECT_TRUE(dicomDir.Finish());
    EXPECT_EQ(ReadFile(m_Folder.File("DICOMDIR")), bytes);
}

} // namespace
