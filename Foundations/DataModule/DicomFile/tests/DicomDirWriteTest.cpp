// The own DICOMDIR adapter writing: the records and offsets of rows, the character set of their
// texts, rows it cannot place, and the directory of a folder's files.
#include "DicomDirTestSupport.h"

#include "ScopedTempDir.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataAdapterSignature.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomDataSetFillCallback.h"
#include "DicomFile/DicomDataSetSequenceElement.h"
#include "DicomFile/VantelDirDataAdapter.h"

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

using namespace DicomDirTest;
using namespace OrvaneTest;

// One patient, study and series (with equipment) of the given SOP class and the instances listed.
struct SeriesRows {
    // Adds parents before children, since each Add call names the row above. The equipment row is
    // needed because the writer refuses a series without one. EXPECT is used because the fatal
    // ASSERT macros cannot be used in a constructor.
    SeriesRows(PatientDataSet& rows, SOPClass::Enum sopClass, const std::string& patientName = "Doe^Jane") {
        patient = rows.NewPatientRow();
        // The name arrives as UTF-8, which ISO_IR 192 stands for, whatever character set the
        // instance later asks for.
        patient->m_PatientName = Name(patientName, MultiCharSetDataType(CharSet::ISO_IR_192));
        patient->m_PatientID = Text("P1");
        study = rows.NewStudyRow();
        study->m_StudyInstanceUID = UIDDataType(UidRoot + "1");
        series = rows.NewSeriesRow(sopClass);
        series->m_SeriesInstanceUID = UIDDataType(UidRoot + "1.1");
        series->m_SeriesNumber.SetValue(1);
        EquipmentDataRow* equipment = rows.NewEquipmentRow(sopClass);
        EXPECT_TRUE(rows.AddPatient(patient) && rows.AddStudy(patient, study) &&
                    rows.AddSeries(study, series) && rows.AddEquipment(series, equipment));
    }
    // Number and UID come from the count before the new row is stored: the first instance gets
    // number 1 and a UID ending in 9.1, the second 2 and 9.2. The file ID is taken unchecked, so
    // tests can pass invalid ones.
    InstanceDataRow* Add(PatientDataSet& rows, SOPClass::Enum sopClass, const std::string& fileId) {
        InstanceDataRow* instance = rows.NewInstanceRow(sopClass);
        instance->m_ReferencedFileID.SetValue(fileId);
        instance->m_InstanceNumber.SetValue(int(instances.size()) + 1);
        // No DICOM file stands behind the row, so the class, UID and transfer syntax that a file's
        // header would give are filled in by hand.
        instance->m_FileMetaInformation = DicomFileMetaInformationDataType(
            CodedStringDataType<SOPClass::Enum>(sopClass),
            UIDDataType(UidRoot + "9." + std::to_string(instances.size() + 1)),
            TransferSyntax::ExplicitVRLittleEndian);
        EXPECT_TRUE(rows.AddInstance(series, instance));
        instances.push_back(instance);
        return instance;
    }
    // Copies the rows into the kind of collection the writer takes. It is ordered by address, so
    // the order of the Add calls is lost here, while the vector below keeps it.
    DataCollection<InstanceDataRow*> Collection() const {
        DataCollection<InstanceDataRow*> collection;
        for (InstanceDataRow* instance : instances)
            collection.Add(instance);
        return collection;
    }
    // Plain pointers to rows made by the data set given to the constructor; this struct deletes
    // none of them, and they are of use only while that data set keeps its rows.
    PatientDataRow* patient;
    StudyDataRow* study;
    SeriesDataRow* series;
    std::vector<InstanceDataRow*> instances;
};

// Get leaves the value alone when the attribute is absent, so a missing offset shows up as
// 0xDEADBEEF. Starting from 0 would make it look like a link that names no record.
std::uint32_t Offset(const DicomDataSet& dataSet, Id id) {
    NumberDataType<unsigned int> value(0xDEADBEEF);
    dataSet.Get(id, value);
    return value.GetValue();
}

// The written DICOMDIR as the own stream reads it, and its record items.
struct WrittenDirectory {
    // Never fails by itself: the outcome is left in read and sequence, which a test has to check
    // before calling Item.
    explicit WrittenDirectory(const std::string& path) : file(path, true) {
        DicomDataSetFillCallback fill(&root);
        read = file.Open() && file.Read(fill, DicomDataStream::ImplicitLittleEndian);
        // Null when the element is missing or is no sequence. The pointer refers to an element
        // inside root, so it is valid only as long as this object.
        sequence = dynamic_cast<DicomDataSetSequenceElement*>(root.Find(Id::DirectoryRecordSequence));
    }
    // Needs a sequence that is not null; an index past the last item throws instead of reading
    // beyond it.
    DicomDataSet& Item(std::size_t index) const { return *sequence->GetItems().at(index); }
    // The position of the item in the file, narrowed to 32 bits to compare with the UL offsets
    // that link the records.
    std::uint32_t ItemOffset(std::size_t index) const { return std::uint32_t(Item(index).ItemOffset); }

    DicomFileDataStream file;
    DicomDataSet root;
    bool read = false;
    DicomDataSetSequenceElement* sequence = nullptr;
};

class DicomDirWrite : public testing::Test {
protected:
    std::string DicomDir() const { return m_Folder.File("DICOMDIR"); }

    ScopedTempDir m_Folder;
    PatientDataSet m_Rows;
};

TEST_F(DicomDirWrite, TwoInstancesOfOneSeriesGiveFiveLinkedRecords) {
    SeriesRows rows(m_Rows, SOPClass::CTImageStorage);
    rows.Add(m_Rows, SOPClass::CTImageStorage, "D/IM1");
    rows.Add(m_Rows, SOPClass::CTImageStorage, "D/IM2");
    DataCollection<InstanceDataRow*> collection = rows.Collection();
    ASSERT_TRUE(VantelDirDataAdapter(DicomDir()).WriteDicomDirFromRows(collection));

    const WrittenDirectory written(DicomDir());
    ASSERT_TRUE(written.read);
    ASSERT_NE(written.sequence, nullptr);
    // One patient, one study, one series and two images.
    ASSERT_EQ(written.sequence->GetItemCount(), 5u);
    std::vector<std::string> types;
    for (std::size_t i = 0; i < 5; ++i)
        types.push_back(written.Item(i).GetText(Id::DirectoryRecordType));
    EXPECT_EQ(types, (std::vector<std::string>{"PATIENT", "STUDY", "SERIES", "IMAGE", "IMAGE"}));
    // With a single patient the first and the last root record are the same item, so both offsets
    // name item 0.
    EXPECT_EQ(Offset(written.root, Id::OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity),
              written.ItemOffset(0));
    EXPECT_EQ(Offset(written.root, Id::OffsetOfTheLastDirectoryRecordOfTheRootDirectoryEntity),
              written.ItemOffset(0));
    const Id next = Id::OffsetOfTheNextDirectoryRecord;
    const Id lower = Id::OffsetOfReferencedLowerLevelDirectoryEntity;
    // Items 0 to 2 form a straight line downwards: patient to study, study to series, series to
    // the first image. None has a sibling, so their next offsets are 0.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Offset(written.Item(i), next), 0u) << i;
        EXPECT_EQ(Offset(written.Item(i), lower), written.ItemOffset(i + 1)) << i;
    }
    // The two images are siblings: the first links to the second, which ends the chain and has
    // nothing below it.
    EXPECT_EQ(Offset(written.Item(3), next), written.ItemOffset(4));
    EXPECT_EQ(Offset(written.Item(4), next), 0u);
    EXPECT_EQ(Offset(written.Item(4), lower), 0u);
    // The writer goes through the collection in address order, so the expected order is taken from
    // comparing the pointers. The '/' of the rows becomes the '\\' that separates components in a
    // DICOMDIR.
    EXPECT_EQ(written.Item(3).GetText(Id::ReferencedFileID) + " " +
                  written.Item(4).GetText(Id::ReferencedFileID),
              rows.instances[0] < rows.instances[1] ? "D\\IM1 D\\IM2" : "D\\IM2 D\\IM1");
    EXPECT_EQ(written.root.GetText(Id::MediaStorageSOPClassUID), "1.2.840.10008.1.3.10");
    EXPECT_EQ(written.root.GetText(Id::FileSetID), "SOME_LABEL");

    // The file probe takes it for a DICOMDIR, which the loaders read through this adapter.
    const std::string bytes = ReadFile(DicomDir());
    // Only the first bytes are handed over, and the smaller of the two sizes is taken so that a
    // short file is not read past its end.
    EXPECT_EQ(MatchFileSignature(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 std::min<std::size_t>(bytes.size(), GetSignatureProbeLength())),
              DataAdapterType::EtiamDir);
}

TEST_F(DicomDirWrite, EmptyCollectionGivesAnEmptyRecordSequence) {
    DataCollection<InstanceDataRow*> none;
    ASSERT_TRUE(VantelDirDataAdapter(DicomDir()).WriteDicomDirFromRows(none));
    const WrittenDirectory written(DicomDir());
    ASSERT_TRUE(written.read);
    ASSERT_NE(written.sequence, nullptr);
    EXPECT_EQ(written.sequence->GetItemCount(), 0u);
    // The two root offsets differ for an empty directory: the last is 0, while the first names the
    // place where a first item would begin.
    EXPECT_EQ(Offset(written.root, Id::OffsetOfTheLastDirectoryRecordOfTheRootDirectoryEntity), 0u);
    EXPECT_EQ(Offset(written.root, Id::OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity),
              std::filesystem::file_size(DicomDir()))
        << "just after the sequence's header, which ends the file";
}

TEST_F(DicomDirWrite, TextsComeBackInTheSetTheyWereWrittenIn) {
    // A name the instance's set holds keeps it; one it cannot hold moves its record to UTF-8.
    const struct {
        const char* name;
        CharSet::Enum instanceSet;
        const char* recordSet;
    } cases[] = {
        {"M\xC3\xBCller^J\xC3\xB6rg", CharSet::ISO_IR_100, "ISO_IR 100"},
        {"\xE5\xB1\xB1\xE7\x94\xB0^\xE5\xA4\xAA\xE9\x83\x8E", CharSet::DefaultRepertoire, "ISO_IR 192"},
        {"Doe^Jane", CharSet::DefaultRepertoire, ""},
    };
    // Data set and rows are new for each case, but the DICOMDIR is the same file, written over
    // each time.
    for (const auto& row : cases) {
        PatientDataSet rows;
        SeriesRows series(rows, SOPClass::CTImageStorage, row.name);
        // Set on the instance only; the patient record has to take its character set from there.
        series.Add(rows, SOPClass::CTImageStorage, "D/IM1")->m_SpecificCharacterSet =
            MultiCharSetDataType(row.instanceSet);
        DataCollection<InstanceDataRow*> collection = series.Collection();
        ASSERT_TRUE(VantelDirDataAdapter(DicomDir()).WriteDicomDirFromRows(collection)) << row.name;
        const WrittenDirectory written(DicomDir());
        ASSERT_TRUE(written.read);
        // Item 0 is the patient record, which holds the name. The plain ASCII name needs no
        // character set element, so the text read for it is empty.
        EXPECT_EQ(written.Item(0).GetText(Id::SpecificCharacterSet), row.recordSet) << row.name;

        PatientDataSet read;
        ASSERT_TRUE(VantelDirDataAdapter(DicomDir()).Fill(read)) << row.name;
        DataCollection<PatientDataRow*> patients;
        read.GetPatientRows(patients);
        ASSERT_EQ(patients.GetCount(), 1u);
        // Compared as UTF-8 with the name as first given, so the Latin-1 case has to be converted
        // both ways: the two bytes C3 BC are stored as FC and come back as two.
        EXPECT_EQ(patients.GetFirst()->m_PatientName.ToString("^", "=", Encoding::UTF8), row.name);
    }
}

TEST_F(DicomDirWrite, RowItCannotPlaceWritesNothing) {
    // Stands for an older directory: both failed writes below must leave these bytes alone, so the
    // rows have to be placed before the file is replaced.
    WriteFile(DicomDir(), "the previous directory");
    // Made by the data set but not added to a series, so the writer finds no parents for it.
    InstanceDataRow* orphan = m_Rows.NewInstanceRow(SOPClass::CTImageStorage);
    orphan->m_ReferencedFileID.SetValue("D/IM1");
    DataCollection<InstanceDataRow*> collection;
    collection.Add(orphan);
    EXPECT_FALSE(VantelDirDataAdapter(DicomDir()).WriteDicomDirFromRows(collection)) << "no series";

    // A series without equipment.
    PatientDataRow* patient = m_Rows.NewPatientRow();
    StudyDataRow* study = m_Rows.NewStudyRow();
    SeriesDataRow* series = m_Rows.NewSeriesRow(SOPClass::CTImageStorage);
    // The same row now has a complete line of parents, and the collection still holds it, so only
    // the equipment is missing.
    ASSERT_TRUE(m_Rows.AddPatient(patient) && m_Rows.AddStudy(patient, study) &&
                m_Rows.AddSeries(study, series) && m_Rows.AddInstance(series, orphan));
    EXPECT_FALSE(VantelDirDataAdapter(DicomDir()).WriteDicomDirFromRows(collection)) << "no equipment";
    EXPECT_EQ(ReadFile(DicomDir()), "the previous directory");
}

// A DICOMDIR lists a file by a File ID of at most eight components of one to eight upper-case letters,
// digits or '_': a row whose file has no such ID writes nothing and the adapter's error names it.
TEST_F(DicomDirWrite, OnlyValidFileIdsAreWritten) {
    // The lengths are tried on both sides of the limit: eight characters and eight components
    // pass, nine of either fail. A dot fails even in an upper-case name, and an empty component
    // fails in the middle, at the start or as the whole ID.
    const struct {
        const char* id;
        bool valid;
    } cases[] = {
        {"IM1", true},
        {"D/IM_2", true},
        {"ABCDEFGH/12345678", true},
        {"A/B/C/D/E/F/G/H", true},
        {"IMG1.dcm", false},
        {"IMG1.DCM", false},
        {"img1", false},
        {"ABCDEFGHI", false},
        {"A/B/C/D/E/F/G/H/I", false},
        {"D//IM1", false},
        {"/IM1", false},
        {"IM 1", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Removes the file of the round before, which would otherwise satisfy the check for
        // existence below; on the first round there is nothing to remove, which is no error.
        std::filesystem::remove(DicomDir());
        PatientDataSet rows;
        SeriesRows series(rows, SOPClass::CTImageStorage);
        // A valid row goes in beside the one under test, so an invalid ID is shown to stop the
        // whole directory and not just its own record.
        series.Add(rows, SOPClass::CTImageStorage, "D/IM0");
        series.Add(rows, SOPClass::CTImageStorage, c.id);
        DataCollection<InstanceDataRow*> collection = series.Collection();
        VantelDirDataAdapter adapter(DicomDir());
        EXPECT_EQ(adapter.WriteDicomDirFromRows(collection), c.valid) << c.id;
        EXPECT_EQ(std::filesystem::exists(DicomDir()), c.valid) << c.id;
        if (c.valid) {
            const WrittenDirectory written(DicomDir());
            ASSERT_TRUE(written.read) << c.id;
            std::string windows = c.id;
            std::replace(windows.begin(), windows.end(), '/', '\\');
            EXPECT_EQ(written.Item(4).GetText(Id::ReferencedFileID), windows);
        } else {
            EXPECT_EQ(adapter.GetError().GetCode(), VantelDirDataAdapter::InvalidFileId) << c.id;
            const std::string message = adapter.GetError().GetMessage();
            // The space in front makes sure the whole ID is named and not the tail of a longer
            // one: for "img1" the text sought is " img1 in the DICOMDIR " and the path. An empty
            // ID leaves two spaces in a row.
            EXPECT_NE(message.find(std::string(" ") + c.id + " in the DICOMDIR " + DicomDir()),
                      std::string::npos)
                << message;
        }
    }
}

// A folder's DICOMDIR is refused, naming the file, when one of its DICOM files has a name that is no
// File ID: its record could name it by no other.
TEST_F(DicomDirWrite, FolderWithAFileNamedOtherThanByAFileIdGetsNoDirectory) {
    std::filesystem::create_directories(m_Folder.File("DATA"));
    InstanceFile first;
    InstanceFile second = first;
    second.instanceUid = UidRoot + "1.1.2";
    // Both files are complete DICOM files with different instance UIDs, so only the name of the
    // second can be the reason for the refusal.
    ASSERT_TRUE(WriteInstanceFile(m_Folder.File("DATA/IM1"), first));
    ASSERT_TRUE(WriteInstanceFile(m_Folder.File("DATA/img2.dcm"), second));
    VantelDirDataAdapter adapter(m_Folder.Path());
    const std::int32_t noProfile = 4;
    EXPECT_FALSE(adapter.WriteDirectory(&noProfile));
    EXPECT_FALSE(std::filesystem::exists(DicomDir()));
    EXPECT_NE(adapter.GetError().GetMessage().find("DATA/img2.dcm"), std::string::npos)
        << adapter.GetError().GetMessage();
}

// A record that keeps no type (PRIVATE) may end a series' chain; the next instance follows it.
TEST_F(DicomDirWrite, InstanceAfterAPrivateRecordStaysInTheChain) {
    SeriesRows rows(m_Rows, SOPClass::Unknown);
    rows.Add(m_Rows, SOPClass::ColorSoftcopyPresentationStateStorageSOPClass, "D/PS1");
    rows.Add(m_Rows, SOPClass::UnknownImageStorage, "D/IM1");
    VantelDirDataAdapter adapter(DicomDir());
    // The steps have to run in this order, and && stops at the first that fails. AddFiles takes
    // the vector, which keeps the order of the Add calls, so the presentation state is item 3 and
    // the image item 4.
    ASSERT_TRUE(adapter.Open(VantelDirDataAdapter::OpenForWriting) && adapter.AddFiles(rows.instances) &&
                adapter.Finish());
    const WrittenDirectory written(DicomDir());
    ASSERT_TRUE(written.read);
    ASSERT_EQ(written.sequence->GetItemCount(), 5u);
    EXPECT_EQ(written.Item(3).GetText(Id::DirectoryRecordType), "PRIVATE");
    // The series points at the private record although that has no row when read back; without the
    // link from there to item 4 the image could not be reached.
    EXPECT_EQ(Offset(written.Item(2), Id::OffsetOfReferencedLowerLevelDirectoryEntity),
              written.ItemOffset(3));
    EXPECT_EQ(Offset(written.Item(3), Id::OffsetOfTheNextDirectoryRecord), written.ItemOffset(4));

    PatientDataSet read;
    ASSERT_TRUE(VantelDirDataAdapter(DicomDir()).Fill(read));
    EXPECT_EQ(read.GetInstanceCount(), 1u) << "the image; the private record has no row";
}

TEST_F(DicomDirWrite, FolderDirectoryListsItsDicomFilesOnly) {
    ASSERT_TRUE(RegisterVantelDirDataAdapter());
    std::filesystem::create_directories(m_Folder.File("DATA/SUB"));
    InstanceFile first;
    InstanceFile second = first;
    second.instanceUid = UidRoot + "1.1.2";
    second.instanceNumber = 2;
    ASSERT_TRUE(WriteInstanceFile(m_Folder.File("DATA/IM1"), first));
    ASSERT_TRUE(WriteInstanceFile(m_Folder.File("DATA/SUB/IM2"), second));
    // A readable DICOM file with the keys of IM2, so it is its name that keeps it out of the
    // directory.
    ASSERT_TRUE(WriteInstanceFile(m_Folder.File("DATA/.HIDDEN"), second));
    // The reverse case: the name would do as a File ID, but the content is no DICOM.
    WriteFile(m_Folder.File("README"),
              "not DICOM, and long enough to be looked at: " + std::string(200, '-'));
    WriteFile(DicomDir(), "the previous directory");
    // Another DICOMDIR below is no file of this one.
    DataCollection<InstanceDataRow*> none;
    // DIRFILE is a valid File ID and the file is readable DICOM, so it has to be recognised as a
    // directory by its content.
    ASSERT_TRUE(VantelDirDataAdapter(m_Folder.File("DATA/SUB/DIRFILE")).WriteDicomDirFromRows(none));

    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelDir, m_Folder.Path());
    ASSERT_NE(adapter, nullptr);
    const std::int32_t noProfile = 4;
    ASSERT_TRUE(adapter->WriteDirectory(&noProfile));

    PatientDataSet read;
    ASSERT_TRUE(VantelDirDataAdapter(DicomDir()).Fill(read));
    std::vector<std::string> files;
    // The source file is the last field of a row line, after the last '|'. The lines are sorted
    // and first differ in the instance number, so IM1, number 1, precedes IM2, number 2.
    for (const std::string& line : RowLines(read))
        files.push_back(line.substr(line.rfind('|') + 1));
    EXPECT_EQ(files, (std::vector<std::string>{m_Folder.File("DATA/IM1"), m_Folder.File("DATA/SUB/IM2")}));
    // The second file copies the patient, study and series keys of the first, so both hang under
    // one series.
    EXPECT_EQ(read.GetPatientCount(), 1u);
    EXPECT_EQ(read.GetSeriesCount(), 1u);

    // A DICOM file that cannot be read: no directory rather than one that leaves it out.
    const std::string before = ReadFile(DicomDir());
    // The name element announces 400 bytes and only 3 follow. The Part 10 header marks the file as
    // DICOM, so unlike README it cannot be passed over, and its name is a valid File ID, so the
    // refusal comes from reading it.
    WriteFile(m_Folder.File("DATA/BROKEN"),
              Part10(Bytes().Short(0x0010, 0x0010, "PN", 400).Text("cut").str()));
    EXPECT_FALSE(adapter->WriteDirectory(&noProfile));
    // The directory written before is still there byte for byte, so a failed run does not touch
    // it.
    EXPECT_EQ(ReadFile(DicomDir()), before);
}

} // namespace
