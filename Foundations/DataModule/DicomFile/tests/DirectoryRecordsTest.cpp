// Directory records: reading them from items, following their links (cycles included), and writing
// a row's keys into an item in a character set that holds them.
#include "DicomDirTestSupport.h"

#include "DataSet/EquipmentDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DirectoryInstanceRecords.h"
#include "DicomFile/TypedElementValues.h"
#include "DicomFile/VantelDirectoryRecordMap.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

using namespace DicomDirTest;
using Type = DirectoryRecordType::Enum;

// These serve as the set a record is asked to be written in, or as the set the bytes of a source
// name are already in.
const MultiCharSetDataType Default(CharSet::DefaultRepertoire);
const MultiCharSetDataType Latin1(CharSet::ISO_IR_100);
const MultiCharSetDataType Utf8(CharSet::ISO_IR_192);

// Items as a read DICOMDIR has them: at an offset, with their type text and links.
class RecordItems : public testing::Test {
protected:
    // A link of 0 means no link, so its element is left out rather than written as zero. The
    // returned pointer stays valid while more items are added, because a growing m_Items moves its
    // unique_ptrs and not the data sets they own.
    DicomDataSet* Item(std::int64_t offset, const std::string& type, std::uint32_t next = 0,
                       std::uint32_t lower = 0) {
        m_Items.push_back(std::make_unique<DicomDataSet>());
        DicomDataSet* item = m_Items.back().get();
        item->ItemOffset = offset;
        StringDataType text;
        text.SetValue(type);
        WriteString(Id::DirectoryRecordType, true, Default, text, *item);
        if (next != 0)
            WriteUInt(Id::OffsetOfTheNextDirectoryRecord, true, Default, NumberDataType<unsigned int>(next),
                      *item);
        if (lower != 0)
            WriteUInt(Id::OffsetOfReferencedLowerLevelDirectoryEntity, true, Default,
                      NumberDataType<unsigned int>(lower), *item);
        return item;
    }
    // The item's offset becomes the key of the record, which is why the tests look records up and
    // link them by offset. The result is null when the map already holds a record at that offset.
    VantelDirectoryRecord* Add(std::int64_t offset, const std::string& type, std::uint32_t next = 0,
                               std::uint32_t lower = 0) {
        return m_Map.AddFromItem(Item(offset, type, next, lower));
    }
    // A null list and an empty one both give an empty vector, so a test that needs the difference
    // has to look at the pointer itself.
    static std::vector<VantelDirectoryRecord::Key> Keys(const VantelDirectoryRecordMap::RecordList* list) {
        std::vector<VantelDirectoryRecord::Key> keys;
        if (list)
            for (const VantelDirectoryRecord* record : *list)
                keys.push_back(record->RecordKey);
        return keys;
    }
    using KeyList = std::vector<VantelDirectoryRecord::Key>;

    // The items are declared before the map so that they are destroyed after it: the records in
    // the map hold plain pointers to them.
    std::vector<std::unique_ptr<DicomDataSet>> m_Items;
    VantelDirectoryRecordMap m_Map;
};

// Outer blanks are dropped before the type is looked up, but case counts: " SERIES " is a series
// while "series" is Unknown. The blank inside "RAW DATA" is part of the type.
TEST_F(RecordItems, TypeTextIsTrimmedButMatchedExactly) {
    EXPECT_EQ(Add(100, " SERIES ")->Type, DirectoryRecordType::Series);
    EXPECT_EQ(Add(200, "series")->Type, DirectoryRecordType::Unknown);
    EXPECT_EQ(Add(300, "RAW DATA")->Type, DirectoryRecordType::RawData);
    EXPECT_EQ(Add(400, "NO SUCH TYPE")->Type, DirectoryRecordType::Unknown);
    // The second item at offset 100 is refused and the first record is kept, so 100 is still a
    // series afterwards.
    EXPECT_EQ(Add(100, "PATIENT"), nullptr) << "an offset read twice";
    EXPECT_EQ(m_Map.Find(100)->Type, DirectoryRecordType::Series);
    // An unrecognised type does not lose the record: it stays in the map and can be listed as a
    // chain of type Unknown.
    EXPECT_TRUE(m_Map.ChainFrom(DirectoryRecordType::Unknown, m_Map.Find(200))->size() == 1);
    // The one PATIENT item was refused above, so there is no root. That gives an empty list, not a
    // null one.
    EXPECT_TRUE(m_Map.PatientRoots(0)->empty());
}

TEST_F(RecordItems, ChainsListTheirTypeOnlyAndEndAtAMissingOrRepeatedRecord) {
    Add(100, "STUDY", 200);
    Add(200, "SERIES", 300);
    Add(300, "STUDY", 400);
    Add(400, "STUDY", 999);
    // The walk starts on the series at 200, which is not listed but whose link is still followed.
    // It then takes 300 and 400 and stops at 999, where there is no record.
    EXPECT_EQ(Keys(m_Map.ChainFrom(DirectoryRecordType::Study, m_Map.Find(200)).get()), (KeyList{300, 400}));

    // 500 -> 600 -> 700 -> 500 ...
    Add(500, "PATIENT", 600);
    Add(600, "PATIENT", 700);
    Add(700, "PATIENT", 500);
    // Starting inside the cycle lists each record once: 600, 700, 500, and then the link back to
    // 600 ends the walk.
    EXPECT_EQ(Keys(m_Map.PatientRoots(600).get()), (KeyList{600, 700, 500}));
    EXPECT_EQ(m_Map.LastRoot(), nullptr) << "a cycle has no last record";
    // A root offset that is not 0 is taken at its word. When it names nothing the list is empty,
    // with no fallback to the search through all patients that offset 0 gives.
    EXPECT_TRUE(m_Map.PatientRoots(12345)->empty()) << "a root offset that names no record";
}

TEST_F(RecordItems, RootsWithoutOffsetAreEveryPatientInOffsetOrder) {
    Add(900, "PATIENT");
    Add(300, "PATIENT", 900);
    Add(500, "STUDY");
    Add(100, "PATIENT", 300);
    // The records were added as 900, 300, 500, 100, so the result follows the offsets and not the
    // order of adding. The study at 500 is left out.
    EXPECT_EQ(Keys(m_Map.PatientRoots(0).get()), (KeyList{100, 300, 900}));
    // With a root offset given, the links decide: 300 leads to 900, and the patient at 100 is
    // missed because nothing reachable points to it.
    EXPECT_EQ(Keys(m_Map.PatientRoots(300).get()), (KeyList{300, 900}));
    EXPECT_EQ(m_Map.LastRoot()->RecordKey, 900u);
}

TEST_F(RecordItems, InstancesJoinTheImageRawDataAndDocumentChainsOfASeries) {
    VantelDirectoryRecord* series = Add(100, "SERIES", 0, 200);
    Add(200, "IMAGE", 300);
    Add(300, "RAW DATA", 400);
    Add(400, "PRIVATE", 500);
    Add(500, "IMAGE", 600);
    Add(600, "ENCAP DOC");
    // The chain below the series runs 200, 300, 400, 500, 600, but the list is grouped by type:
    // images 200 and 500, then raw data 300, then the document 600. The private record at 400 is
    // passed over without breaking the chain.
    EXPECT_EQ(Keys(m_Map.InstancesOf(series).get()), (KeyList{200, 500, 300, 600}));
    EXPECT_EQ(m_Map.LastInstance(series)->RecordKey, 600u);
    EXPECT_EQ(m_Map.InstancesOf(m_Map.Find(200)), nullptr) << "not a series";
    EXPECT_EQ(m_Map.InstancesOf(Add(700, "SERIES")), nullptr) << "nothing below";
    // Asking for the children of the wrong level gives null, which callers must tell apart from an
    // empty list.
    EXPECT_EQ(m_Map.StudiesOf(series), nullptr);
}

// Here the keys (11, 22, 33) differ from the item offsets (1000, 2000, 3000), as they may while a
// directory is being built. NextKey and LowerKey hold keys, and ResolveLinks writes the offset of
// the item behind each key: 22 becomes 2000 and 33 becomes 3000.
TEST_F(RecordItems, LinksBecomeTheOffsetsOfTheItemsTheyName) {
    VantelDirectoryRecord* first = m_Map.Add(Type::Patient, 11, Item(1000, "PATIENT"));
    VantelDirectoryRecord* second = m_Map.Add(Type::Patient, 22, Item(2000, "PATIENT"));
    VantelDirectoryRecord* study = m_Map.Add(Type::Study, 33, Item(3000, "STUDY"));
    first->NextKey = 22;
    first->LowerKey = 33;
    ASSERT_TRUE(m_Map.ResolveLinks());
    NumberDataType<unsigned int> offset;
    ReadUInt(Id::OffsetOfTheNextDirectoryRecord, Default, *first->Item, offset);
    EXPECT_EQ(offset.GetValue(), 2000u);
    // The same variable is read into again. As the two expected offsets differ, a value left over
    // from the first read could not pass.
    ReadUInt(Id::OffsetOfReferencedLowerLevelDirectoryEntity, Default, *first->Item, offset);
    EXPECT_EQ(offset.GetValue(), 3000u);
    // No record has key 44, so there is no offset to write and the call has to report it.
    second->NextKey = 44;
    EXPECT_FALSE(m_Map.ResolveLinks()) << "a key without a record";
    // The study was given no next record, and its item gets no element for one, not even a zero.
    EXPECT_EQ(study->Item->Find(Id::OffsetOfTheNextDirectoryRecord), nullptr);
}

TEST_F(RecordItems, PrivateRecordsGetANewUidEachTime) {
    VantelDirectoryRecord record(Type::Unknown, 1, Item(100, "X"));
    ASSERT_TRUE(record.InitItem(Type::Private));
    // The text is copied, since the next InitItem puts a new UID into the same item.
    const std::string first = record.Item->GetText(Id::PrivateRecordUID);
    ASSERT_TRUE(record.InitItem(Type::Private));
    EXPECT_FALSE(first.empty());
    EXPECT_NE(record.Item->GetText(Id::PrivateRecordUID), first);
    EXPECT_EQ(record.Item->GetText(Id::DirectoryRecordType), "PRIVATE");
    // 65535 is 0xFFFF, the largest value of a 16-bit number.
    EXPECT_EQ(record.Item->GetText(Id::RecordInUseFlag), "65535");
    // This record was given no item, so calls that need one must return false instead of reaching
    // through a missing pointer.
    VantelDirectoryRecord none;
    EXPECT_FALSE(none.InitItem(Type::Patient));
    EXPECT_FALSE(none.SetNextOffset(1));
    PatientDataSet rows;
    EXPECT_FALSE(none.ReadPatient(*rows.NewPatientRow()));
}

// One item and one record on it for each test. What a test writes through the record it reads back
// from the same item, so a second write meets the elements left by the first.
class RecordKeys : public testing::Test {
protected:
    DicomDataSet m_Item;
    // The item is declared above because the record keeps its address and must not outlive it. The
    // type starts as Unknown, so a test can see whether a write sets it.
    VantelDirectoryRecord m_Record{Type::Unknown, 1, &m_Item};
    PatientDataSet m_Rows;
};

TEST_F(RecordKeys, PatientNameTheSetCannotHoldMovesTheRecordToUtf8) {
    PatientDataRow* patient = m_Rows.NewPatientRow();
    patient->m_PatientName = Name("\xE5\xB1\xB1\xE7\x94\xB0^Hans", Utf8);
    patient->m_PatientID = Text("ID1");
    // Latin1 is only the set asked for. It cannot hold this name, so the text goes in as UTF-8 and
    // the item has to say so, or a reader would decode the bytes with the wrong set.
    ASSERT_TRUE(m_Record.WritePatient(*patient, Latin1));
    EXPECT_EQ(m_Item.GetText(Id::SpecificCharacterSet), "ISO_IR 192");
    PatientDataRow* read = m_Rows.NewPatientRow();
    ASSERT_TRUE(m_Record.ReadPatient(*read));
    EXPECT_EQ(read->m_PatientName.ToDisplayString(), "\xE5\xB1\xB1\xE7\x94\xB0 Hans");

    patient->m_PatientName = Name("Doe^Jane", Utf8);
    // This goes into the same item, which still says ISO_IR 192. The new name fits the default
    // repertoire, so the old character set element must be removed and not just left unwritten.
    ASSERT_TRUE(m_Record.WritePatient(*patient, Default));
    EXPECT_EQ(m_Item.Find(Id::SpecificCharacterSet), nullptr) << "the default repertoire is not written";
    EXPECT_EQ(m_Item.Find(Id::PatientsBirthDate), nullptr) << "written only when set";
}

// Unlike the patient's birth date, which is left out when unset, these study keys are present with
// length 0.
TEST_F(RecordKeys, StudyWithoutDateStillHasEmptyDateAndTime) {
    StudyDataRow* study = m_Rows.NewStudyRow();
    study->m_StudyInstanceUID = UIDDataType(UidRoot + "5");
    ASSERT_TRUE(m_Record.WriteStudy(*study, Default));
    for (const Id id :
         {Id::StudyDate, Id::StudyTime, Id::StudyDescription, Id::StudyID, Id::AccessionNumber}) {
        // This must stop the test on a missing element, because the next line uses the pointer.
        ASSERT_NE(m_Item.Find(id), nullptr) << id;
        EXPECT_EQ(m_Item.Find(id)->Length, 0u) << id;
    }
    EXPECT_EQ(m_Item.GetText(Id::StudyInstanceUID), UidRoot + "5");
    EXPECT_EQ(m_Item.GetText(Id::DirectoryRecordType), "STUDY");
}

// The series keys and the equipment keys share one item and so one (0008,0005).
TEST_F(RecordKeys, EquipmentNeedingUtf8KeepsTheSeriesTextsReadable) {
    SeriesDataRow* series = m_Rows.NewSeriesRow(SOPClass::Unknown);
    EquipmentDataRow* equipment = m_Rows.NewEquipmentRow(SOPClass::Unknown);
    series->m_SeriesDescription = Text("R\xC3\xB6ntgen");
    equipment->m_Manufacturer = Text("\xE5\xB1\xB1\xE7\x94\xB0");
    // This text fits Latin-1, so the first write keeps the set it was asked for.
    ASSERT_TRUE(m_Record.WriteSeries(*series, Latin1));
    EXPECT_EQ(m_Item.GetText(Id::SpecificCharacterSet), "ISO_IR 100");
    // The manufacturer does not fit Latin-1 and moves the whole item to UTF-8. The series
    // description was stored under ISO_IR 100 and has to remain correct under the new set, which
    // the reads below check.
    ASSERT_TRUE(m_Record.WriteEquipment(*equipment, Latin1));
    EXPECT_EQ(m_Item.GetText(Id::SpecificCharacterSet), "ISO_IR 192");
    SeriesDataRow* readSeries = m_Rows.NewSeriesRow(SOPClass::Unknown);
    EquipmentDataRow* readEquipment = m_Rows.NewEquipmentRow(SOPClass::Unknown);
    ASSERT_TRUE(m_Record.ReadSeries(*readSeries));
    ASSERT_TRUE(m_Record.ReadEquipment(*readEquipment));
    EXPECT_EQ(readSeries->m_SeriesDescription.GetValue(Encoding::UTF8), "R\xC3\xB6ntgen");
    EXPECT_EQ(readEquipment->m_Manufacturer.GetValue(Encoding::UTF8), "\xE5\xB1\xB1\xE7\x94\xB0");
}

TEST_F(RecordKeys, InstanceRecordsCarryTheFileAndItsMetaInformation) {
    // NewInstanceRow picks the row class from the SOP class and returns the base type, so the cast
    // checks that CT gives an image row.
    auto* image = dynamic_cast<ImageDataRow*>(m_Rows.NewInstanceRow(SOPClass::CTImageStorage));
    ASSERT_NE(image, nullptr);
    image->m_ReferencedFileID.SetValue("DATA/P1/IM1");
    image->m_InstanceNumber.SetValue(4);
    image->m_FileMetaInformation = DicomFileMetaInformationDataType(
        CodedStringDataType<SOPClass::Enum>(SOPClass::CTImageStorage), UIDDataType(UidRoot + "7"),
        TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14);
    ASSERT_TRUE(m_Record.WriteInstance(*image, Default));
    EXPECT_EQ(m_Record.Type, DirectoryRecordType::Image);
    // The row separates the parts of the file ID with slashes and the item with backslashes.
    // Writing converts one way and reading, below, converts back.
    EXPECT_EQ(m_Item.GetText(Id::ReferencedFileID), "DATA\\P1\\IM1");
    EXPECT_EQ(m_Item.GetText(Id::ReferencedSOPClassUIDInFile), CtImage);
    EXPECT_EQ(m_Item.GetText(Id::ReferencedSOPInstanceUIDInFile), UidRoot + "7");
    EXPECT_EQ(m_Item.GetText(Id::ReferencedTransferSyntaxUIDInFile), "1.2.840.10008.1.2.4.70");
    EXPECT_EQ(m_Item.Find(Id::NumberOfFrames), nullptr);

    // The fresh row is made for an unknown image class, so the values checked below come from the
    // item and not from the row that was written.
    InstanceDataRow* read = m_Rows.NewInstanceRow(SOPClass::UnknownImageStorage);
    ASSERT_TRUE(m_Record.ReadInstance(*read));
    EXPECT_EQ(read->m_ReferencedFileID.GetValue(), "DATA/P1/IM1");
    EXPECT_EQ(read->m_SOPInstanceUID.GetValue(), UidRoot + "7") << "the UID of the file, not one made up";
    EXPECT_EQ(read->m_InstanceNumber.GetValue(), 4);
    EXPECT_EQ(dynamic_cast<ImageDataRow*>(read)->m_NumberOfFrames.GetValue(), 1)
        << "no Number of Frames: one";
}

TEST_F(RecordKeys, OtherInstancesBecomePrivateRecordsOfNoKnownType) {
    // A presentation state is neither image, raw data nor document, so its item is marked PRIVATE
    // while the record's own type is Unknown.
    InstanceDataRow* state = m_Rows.NewInstanceRow(SOPClass::ColorSoftcopyPresentationStateStorageSOPClass);
    ASSERT_TRUE(m_Record.WriteInstance(*state, Default));
    EXPECT_EQ(m_Record.Type, DirectoryRecordType::Unknown);
    EXPECT_EQ(m_Item.GetText(Id::DirectoryRecordType), "PRIVATE");
    EXPECT_FALSE(HasInstanceRowReader(DirectoryRecordType::Private));
    // The row is not an ImageDataRow, so the image reader has to refuse it even though the record
    // has an item.
    EXPECT_FALSE(ReadImageRecord(m_Record, *state)) << "not an image row";
}

} // namespace
