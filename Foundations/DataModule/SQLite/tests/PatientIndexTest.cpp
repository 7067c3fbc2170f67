/*
 * Tests the patient index end to end: instances built in memory are written through the adapter to
 * a database file in a temporary folder, then filled back into a fresh data set or counted with
 * plain SQL. The fixture makes the file with its tables before each test and keeps the adapter,
 * the last filled data set and the list of its instances. The adapter remembers the path it last
 * wrote to, and fills read from there, while Count opens its own connection to a file chosen by
 * the test. The last test stands apart and covers making the adapter through the factory.
 */
#include "SQLite/SQLiteDataAdapter.h"
#include "SQLite/SQLiteDatabase.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Orvane::DataModule;
using DataAdapterModule::DataAdapterFactory;
namespace DataAdapterType = DataAdapterModule::DataAdapterType;
using DataAdapterModule::SQLiteModule::SQLiteDataAdapter;
namespace SQLite = Orvane::DataModule::SQLiteModule::SQLite;

// Tests walk this list to compare record counts per table; a table added to the index needs an
// entry here and a look at each expected count.
const char* const Tables[] = {"Patient", "Study", "Series", "Equipment", "Instance", "Image", "PresentationState"};

// A data set of another kind than patients.
class WorkItems : public DataSet {
public:
    // Carries another data set type, so that Fill can be seen to refuse it.
    WorkItems() : DataSet(DataSetType::WorkItem) {}
};

// Callers usually give the first three texts, as in {"ID-1", "Smith", "Anna"}, and the last two
// keep their defaults. The order of the members matters, since the values are given by position.
struct PatientValues {
    std::string id;
    std::string lastName;
    std::string firstName;
    std::string birthDate = "19700102";
    std::string studyID = "S1";
};

// A patient with one study, series (number 3), equipment and instance of the SOP class, in the data set.
InstanceDataRow* AddInstance(PatientDataSet& dataSet, SOPClass::Enum sopClass, const PatientValues& values) {
    PatientDataRow* patient = dataSet.NewPatientRow();
    patient->m_PatientID.SetValue(values.id);
    auto& name = patient->m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic);
    name[PersonNameComponent::FamilyName].SetValue(values.lastName);
    name[PersonNameComponent::GivenName].SetValue(values.firstName);
    patient->m_PatientSex.FromString("F");
    patient->m_PatientBirthDate.FromString(values.birthDate);
    StudyDataRow* study = dataSet.NewStudyRow();
    study->m_StudyInstanceUID.SetValue("1.2.826.0.1.3680043.2.1");
    study->m_StudyDateTime.FromString("20240131101112");
    study->m_StudyID.SetValue(values.studyID);
    study->m_AccessionNumber.SetValue("ACC7");
    study->m_StudyDescription.SetValue("Implant planning");
    // Series, equipment and instance are made for the SOP class, while patient and study are the
    // same for any class.
    SeriesDataRow* series = dataSet.NewSeriesRow(sopClass);
    series->m_SeriesInstanceUID.SetValue("1.2.826.0.1.3680043.2.1.1");
    series->m_SeriesNumber.SetValue(3);
    series->m_Modality.FromString("CT");
    series->m_SeriesDateTime.FromString("20240131101500");
    series->m_SeriesDescription.SetValue("Maxilla");
    EquipmentDataRow* equipment = dataSet.NewEquipmentRow(sopClass);
    equipment->m_Manufacturer.SetValue("Maker");
    equipment->m_ManufacturerModelName.SetValue("Model 9");
    equipment->m_InstitutionName.SetValue("Clinic");
    equipment->m_InstitutionalDepartmentName.SetValue("Surgery");
    equipment->m_StationName.SetValue("ST1");
    InstanceDataRow* instance = dataSet.NewInstanceRow(sopClass);
    instance->m_SOPInstanceUID.SetValue("1.2.826.0.1.3680043.2.1.1.1");
    instance->m_InstanceCreationDateTime.FromString("20240131102000");
    instance->m_InstanceNumber.SetValue(12);
    instance->m_SourceFile.SetValue("/data/ct/slice.dcm");
    instance->m_FileMetaInformation.TransferSyntaxUID.FromString("1.2.840.10008.1.2.1");
    // Each row is added under a parent that is already in the data set, so the order counts, and
    // && stops at the first failure. EXPECT is used since ASSERT cannot leave a function that
    // returns a value.
    EXPECT_TRUE(dataSet.AddPatient(patient) && dataSet.AddStudy(patient, study) && dataSet.AddSeries(study, series) &&
                dataSet.AddEquipment(series, equipment) && dataSet.AddInstance(series, instance));
    return instance;
}

// Gives each test its own index file, empty but with its tables made. Write and FillWith go
// through the adapter, whereas Count reads the file directly, so a test can tell what was stored
// from what the adapter reports.
class PatientIndex : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.File("index.db");
        // The file and its tables are made first; the adapter is only given the path.
        ASSERT_TRUE(SQLiteDataAdapter::CreateDatabase(path));
        adapter = std::make_unique<SQLiteDataAdapter>(path);
    }

    // An empty target means the fixture's own file. The source data set lives for this call alone,
    // so a later fill can only show what went through the file. The adapter stays on the target
    // path afterwards, which decides where the next FillWith reads.
    bool Write(SOPClass::Enum sopClass, const PatientValues& values, const std::string& target = std::string()) {
        PatientDataSet source;
        return adapter->WriteInstance(AddInstance(source, sopClass, values), target.empty() ? path : target, nullptr,
                                     nullptr);
    }

    // Fills a fresh data set with the filter mode; the number of patients loaded, -1 when Fill fails.
    int FillWith(int32_t mode, const std::string& lastName = "", const std::string& firstName = "",
                 const std::string& birthDate = "", const std::string& studyID = "") {
        // The mode and all four texts are set on each call, so nothing of an earlier search stays
        // in the filter. A text that the mode does not use is simply left empty by the caller.
        adapter->SetFilterMode(mode);
        adapter->GetFilter().SetLastName(lastName);
        adapter->GetFilter().SetFirstName(firstName);
        adapter->GetFilter().SetBirthDate(birthDate);
        adapter->GetFilter().SetStudyId(studyID);
        // The list holds plain pointers to rows of the data set it was filled with, so it is
        // emptied whenever the data set is replaced.
        filled = std::make_unique<PatientDataSet>();
        instances.Clear();
        if (!adapter->Fill(*filled, instances, nullptr, nullptr, nullptr, nullptr, nullptr)) {
            // A search without a match also ends here, so callers expect -1 and not 0 for "nothing
            // found".
            return -1;
        }
        return static_cast<int>(filled->GetPatientCount());
    }

    std::string LoadedLastName() {
        PatientDataRow* patient = nullptr;
        InstanceDataRow* instance = instances.GetFirst();
        if (instance == nullptr || !filled->GetPatient(instance, patient)) {
            return "<none>";
        }
        return patient->m_PatientName.GetRepresentation(PersonNameDataType::Alphabetic)
            .GetValue(PersonNameComponent::FamilyName)
            .ToDisplayString();
    }

    // Opens its own connection, apart from the adapter and its current path; an empty file name
    // means the fixture's file, and -1 that it did not open. The table name goes into the SQL as
    // it stands, so pass only constant names.
    int Count(const std::string& table, const std::string& file = std::string()) {
        SQLite::Database database(file.empty() ? path : file);
        if (!database.open()) {
            return -1;
        }
        const int count = database.executeScalarQuery("SELECT count(*) FROM " + table + ";");
        database.close();
        return count;
    }

    // Declared first and therefore destroyed last, after the adapter that works on a file inside
    // it.
    OrvaneTest::ScopedTempDir folder;
    std::string path;
    std::unique_ptr<SQLiteDataAdapter> adapter;
    // Owned here so that the rows behind the pointers in the list below can still be read after
    // FillWith returns.
    std::unique_ptr<PatientDataSet> filled;
    DataCollection<InstanceDataRow*> instances;
};

// Follows one CT instance through the file and compares each value that AddInstance set, level by
// level. A column bound or read in the wrong order shows up here as a value in the wrong field.
TEST_F(PatientIndex, AnImageWrittenIsReadBackWithItsHierarchy) {
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-1", "Smith", "Anna"}));
    EXPECT_EQ(path, adapter->GetPath());
    ASSERT_EQ(1, FillWith(SQLiteDataAdapter::AllPatients));
    ASSERT_EQ(1u, instances.GetCount());
    InstanceDataRow* instance = instances.GetFirst();
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    ASSERT_TRUE(filled->GetPatient(instance, patient) && filled->GetStudy(instance, study) &&
                filled->GetSeries(instance, series) && filled->GetEquipment(instance, equipment));
    EXPECT_EQ("ID-1", patient->m_PatientID.ToDisplayString());
    EXPECT_EQ("Smith^Anna", patient->m_PatientName.ToString());
    EXPECT_EQ("F", patient->m_PatientSex.ToString());
    // The table keeps the date with a time, 19700102000000; asking for the date kind gives the
    // eight digits back.
    EXPECT_EQ("19700102", patient->m_PatientBirthDate.ToString(DateTimeKind::Date));
    EXPECT_EQ("1.2.826.0.1.3680043.2.1", study->m_StudyInstanceUID.GetValue());
    EXPECT_EQ("20240131101112", study->m_StudyDateTime.ToString());
    EXPECT_EQ("S1", study->m_StudyID.ToDisplayString());
    EXPECT_EQ("ACC7", study->m_AccessionNumber.ToDisplayString());
    EXPECT_EQ("Implant planning", study->m_StudyDescription.ToDisplayString());
    EXPECT_EQ("1.2.826.0.1.3680043.2.1.1", series->m_SeriesInstanceUID.GetValue());
    EXPECT_EQ(3, series->m_SeriesNumber.GetValue());
    EXPECT_EQ("CT", series->m_Modality.ToString());
    EXPECT_EQ("20240131101500", series->m_SeriesDateTime.ToString());
    EXPECT_EQ("Maxilla", series->m_SeriesDescription.ToDisplayString());
    EXPECT_EQ("Maker", equipment->m_Manufacturer.ToDisplayString());
    EXPECT_EQ("Model 9", equipment->m_ManufacturerModelName.ToDisplayString());
    EXPECT_EQ("Clinic", equipment->m_InstitutionName.ToDisplayString());
    EXPECT_EQ("Surgery", equipment->m_InstitutionalDepartmentName.ToDisplayString());
    EXPECT_EQ("ST1", equipment->m_StationName.ToDisplayString());
    EXPECT_TRUE(instance->IsSOPClass(SOPClass::CTImageStorage));
    EXPECT_EQ("1.2.826.0.1.3680043.2.1.1.1", instance->m_SOPInstanceUID.GetValue());
    EXPECT_EQ("20240131102000", instance->m_InstanceCreationDateTime.ToString());
    EXPECT_EQ(12, instance->m_InstanceNumber.GetValue());
    EXPECT_EQ("/data/ct/slice.dcm", instance->m_SourceFile.GetValue());
    EXPECT_EQ("1.2.840.10008.1.2.1", instance->m_FileMetaInformation.TransferSyntaxUID.ToString());
    // Rows read from the index are not changes to write back.
    EXPECT_EQ(DataRowState::Unchanged, instance->GetState());
    EXPECT_EQ(DataRowState::Unchanged, patient->GetState());
    // A finished fill must also have taken the data set out of its filling state.
    EXPECT_FALSE(filled->IsFilling());
    // An image instance gets its record in Image and none in PresentationState.
    EXPECT_EQ(1, Count("Image"));
    EXPECT_EQ(0, Count("PresentationState"));
}

// Writing does not look for records that are already there: the same patient ID and the same UIDs
// give a second patient, study, series and so on. The UID columns therefore cannot be unique, and
// a fill of all patients lists the person twice.
TEST_F(PatientIndex, WritingAnInstanceTwiceAddsTwoRecordSets) {
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-1", "Smith", "Anna"}));
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-1", "Smith", "Anna"}));
    for (const char* table : Tables) {
        // Two records in each table but PresentationState, which an image does not use.
        EXPECT_EQ(std::string(table) == "PresentationState" ? 0 : 2, Count(table)) << table;
    }
    EXPECT_EQ(2, FillWith(SQLiteDataAdapter::AllPatients));
    EXPECT_EQ(2u, instances.GetCount());
}

// Finding no patient counts as a failed fill, both when listing all and when searching, and the
// data set stays empty.
TEST_F(PatientIndex, AnEmptyIndexFillsNothing) {
    EXPECT_EQ(-1, FillWith(SQLiteDataAdapter::AllPatients));
    EXPECT_EQ(0u, filled->GetPatientCount());
    EXPECT_EQ(-1, FillWith(SQLiteDataAdapter::ByLastName, "Smith"));
}

// Each search loads the first patient whose text starts with the search text, as text whatever
// quotes, SQL or LIKE wildcards it holds.
TEST_F(PatientIndex, SearchesMatchTheirTextAsAPrefixAndAsTextOnly) {
    // Were this text pasted into a statement, its quote would end the literal and the DELETE would
    // run. Bound as a value it is just an odd last name, and the counts after the loop show that
    // no patient went away.
    const std::string hostile = "O'Brien'); DELETE FROM Patient; --";
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-1", "Smith", "Anna", "19700102", "S1"}));
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-2", hostile, "Bob", "19810203", "T2"}));
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-3", "100%_Pure", "Cy", "19920304", "U3"}));
    // Each case gives the four search texts and the last name that must come back. "sMI" finds
    // Smith because SQLite's LIKE ignores the case of ASCII letters. "%" finds nothing because it
    // is escaped and no name starts with a percent sign, while "100%_" finds "100%_Pure"
    // literally. The names taken from hostile point into that string, which outlives the table.
    const struct Case {
        const char* what;
        int32_t mode;
        std::string last, first, birth, study;
        const char* found; // nullptr: nothing found
    } cases[] = {
        {"last name prefix", SQLiteDataAdapter::ByLastName, "Sm", "", "", "", "Smith"},
        {"last name, other case", SQLiteDataAdapter::ByLastName, "sMI", "", "", "", "Smith"},
        {"last name holding SQL", SQLiteDataAdapter::ByLastName, hostile, "", "", "", hostile.c_str()},
        {"a quote alone", SQLiteDataAdapter::ByLastName, "O'", "", "", "", hostile.c_str()},
        {"an always-true condition", SQLiteDataAdapter::ByLastName, "x' OR '1'='1", "", "", "", nullptr},
        {"a wildcard", SQLiteDataAdapter::ByLastName, "%", "", "", "", nullptr},
        {"an underscore", SQLiteDataAdapter::ByLastName, "_mith", "", "", "", nullptr},
        {"a text holding wildcards", SQLiteDataAdapter::ByLastName, "100%_", "", "", "", "100%_Pure"},
        {"first and last name", SQLiteDataAdapter::ByFirstAndLastName, "O'B", "Bo", "", "", hostile.c_str()},
        {"first name of another", SQLiteDataAdapter::ByFirstAndLastName, "Smith", "Bob", "", "", nullptr},
        {"birth date", SQLiteDataAdapter::ByBirthDate, "", "", "1992", "", "100%_Pure"},
        {"study ID", SQLiteDataAdapter::ByStudyID, "", "", "", "T", hostile.c_str()},
        {"study ID not there", SQLiteDataAdapter::ByStudyID, "", "", "", "X", nullptr},
    };
    // With three patients in the file, a wildcard let through would load someone and miss the
    // expected -1.
    for (const Case& c : cases) {
        const int loaded = FillWith(c.mode, c.last, c.first, c.birth, c.study);
        if (c.found == nullptr) {
            EXPECT_EQ(-1, loaded) << c.what;
        } else {
            EXPECT_EQ(1, loaded) << c.what;
            EXPECT_EQ(c.found, LoadedLastName()) << c.what;
        }
    }
    // Three patients were written, and three must be left after all the searches.
    EXPECT_EQ(3, Count("Patient"));
    EXPECT_EQ(3, Count("Instance"));

    // FillByPatientID is called directly, without FillWith, so the data set and the list are
    // renewed by hand.
    filled = std::make_unique<PatientDataSet>();
    instances.Clear();
    EXPECT_TRUE(adapter->FillByPatientID(*filled, instances, "ID-3"));
    EXPECT_EQ("100%_Pure", LoadedLastName());
    // Only the answer counts here; the list was not emptied since the call before.
    EXPECT_FALSE(adapter->FillByPatientID(*filled, instances, "ID-9"));
}

// Smith and Smythe both start with "Sm", yet one patient with one instance comes back. Listing all
// patients is different and loads each of them.
TEST_F(PatientIndex, OnlyTheFirstMatchOfASearchIsLoaded) {
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-1", "Smith", "Anna"}));
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-2", "Smythe", "Ben"}));
    EXPECT_EQ(1, FillWith(SQLiteDataAdapter::ByLastName, "Sm"));
    EXPECT_EQ(1u, instances.GetCount());
}

// The adapter points to a file that does not exist. An unknown mode must be refused before the
// database is opened, and the file still being absent afterwards shows that nothing created it.
TEST_F(PatientIndex, OtherFilterModesFailWithoutTouchingTheFile) {
    const std::string missing = folder.File("missing.db");
    SQLiteDataAdapter elsewhere(missing);
    PatientDataSet dataSet;
    for (const int32_t mode : {1, 6, -1}) {
        elsewhere.SetFilterMode(mode);
        EXPECT_FALSE(elsewhere.Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr)) << mode;
    }
    EXPECT_FALSE(OrvaneTest::FileExists(missing));
    WorkItems otherKind;
    elsewhere.SetFilterMode(0);
    EXPECT_FALSE(elsewhere.Fill(otherKind, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// A patient alone in the file still gives one listed instance with a series above it, so callers
// can walk the hierarchy without a special case. Columns that were not found stay null in the rows
// and do not turn into empty or zero values.
TEST_F(PatientIndex, APatientWithoutStudyLoadsWithEmptyRows) {
    SQLite::Database database(path);
    ASSERT_TRUE(database.open());
    int changes = 0;
    // The adapter writes whole hierarchies, so this lone record goes in by SQL. The values are
    // given by position and must follow the columns of the Patient table.
    ASSERT_TRUE(database.executeCommand(
        "INSERT INTO Patient VALUES (NULL, datetime('now'), 'ID-7', 'Lonely', '', '', '', NULL);", changes));
    ASSERT_TRUE(database.close());
    ASSERT_EQ(1, FillWith(SQLiteDataAdapter::AllPatients));
    ASSERT_EQ(1u, instances.GetCount());
    EXPECT_EQ("Lonely", LoadedLastName());
    InstanceDataRow* instance = instances.GetFirst();
    SeriesDataRow* series = nullptr;
    ASSERT_TRUE(filled->GetSeries(instance, series));
    // The series entity holds empty texts here, and these must leave the number and the date null.
    EXPECT_TRUE(series->m_SeriesNumber.IsNull());
    EXPECT_TRUE(series->m_SeriesDateTime.IsNull());
    EXPECT_TRUE(instance->m_SourceFile.IsNull());
}

// False does not mean that nothing was written: patient, study, series, equipment and instance
// records stay in the file, and only the record of the last level is missing. A caller who tries
// again after such a failure adds a second hierarchy.
TEST_F(PatientIndex, NonImageInstancesKeepTheirHierarchyAndFail) {
    EXPECT_FALSE(Write(SOPClass::RawDataStorage, {"ID-1", "Raw", "Data"}));
    for (const char* table : Tables) {
        const bool hierarchy = std::string(table) != "Image" && std::string(table) != "PresentationState";
        EXPECT_EQ(hierarchy ? 1 : 0, Count(table)) << table;
    }
}

TEST_F(PatientIndex, AGrayscalePresentationStateKeepsEachCustomDataItem) {
    PatientDataSet source;
    InstanceDataRow* state =
        AddInstance(source, SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass, {"ID-1", "Smith", "Anna"});
    // The length is given because the text holds a zero byte: 6 letters, the zero and 4 letters
    // make 11. Without it the string would end after "second". The keys go in as b, then a, to
    // show that the output order is that of the keys.
    state->m_CustomData["b-key"] = PointerDataType(std::string("second\0item", 11));
    state->m_CustomData["a-key"] = PointerDataType(std::string("first"));
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(adapter->WriteInstance(state, path, nullptr, nullptr));
    // Writing a presentation state also prints a line per item. The expected text is put together
    // from strings, since a plain literal would be cut at the zero byte.
    EXPECT_EQ("[customdata] key: a-key, item: first\n[customdata] key: b-key, item: " + std::string("second\0item", 11) +
                  "\n",
              ::testing::internal::GetCapturedStdout());

    SQLite::Database database(path);
    ASSERT_TRUE(database.open());
    EXPECT_EQ(2, database.executeScalarQuery("SELECT Type FROM Instance;"));
    {
        SQLite::Query query;
        // The third column compares the foreign key with the key of the only instance, so it reads
        // 1 when the record is linked properly.
        ASSERT_TRUE(database.executeQuery(
            "SELECT CustomDataKey, CustomDataItem, InstanceFK = (SELECT InstancePK FROM Instance)"
            " FROM PresentationState ORDER BY PresentationStatePK;",
            query));
        EXPECT_EQ("a-key", query.getStringValue(0));
        EXPECT_EQ("first", query.getStringValue(1));
        EXPECT_EQ(1, query.getIntValue(2));
        // The query stands on its first record as soon as it has run, so one step leads to the
        // second.
        ASSERT_TRUE(query.nextRecord());
        EXPECT_EQ(std::string("second\0item", 11), query.getStringValue(1));
    }
    // The query has ended with the block above, so nothing holds the connection when it is closed.
    EXPECT_TRUE(database.close());
    EXPECT_EQ(0, Count("Image"));
}

// The path given to WriteInstance replaces the one the adapter was made with. After a write to the
// second file, a fill reads Jones from there and no longer Smith from the first.
TEST_F(PatientIndex, EachWriteGoesToItsOwnPathWhichTheAdapterKeeps) {
    const std::string second = folder.File("second.db");
    ASSERT_TRUE(SQLiteDataAdapter::CreateDatabase(second));
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-1", "Smith", "Anna"}));
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-2", "Jones", "Ben"}, second));
    EXPECT_EQ(second, adapter->GetPath());
    // One patient in each file shows that the second write did not touch the first file.
    EXPECT_EQ(1, Count("Patient"));
    EXPECT_EQ(1, Count("Patient", second));
    EXPECT_EQ(1, FillWith(SQLiteDataAdapter::AllPatients));
    EXPECT_EQ("Jones", LoadedLastName());
}

TEST_F(PatientIndex, AnInstanceOutsideAPatientDataSetIsNotWritten) {
    PatientDataSet source;
    // Made by the data set but not added to it, so no series, study or patient can be found above
    // it.
    InstanceDataRow* detached = source.NewInstanceRow(SOPClass::CTImageStorage);
    EXPECT_FALSE(adapter->WriteInstance(detached, path, nullptr, nullptr));
    // A null instance is answered with false as well.
    EXPECT_FALSE(adapter->WriteInstance(nullptr, path, nullptr, nullptr));
    EXPECT_EQ(0, Count("Instance"));
}

// Names in other character sets are kept in UTF-8 and read back as the same text.
TEST_F(PatientIndex, NamesInOtherCharacterSetsComeBackUnchanged) {
    PatientDataSet source;
    InstanceDataRow* instance = AddInstance(source, SOPClass::CTImageStorage, {"ID-1", "x", "y"});
    PatientDataRow* patient = nullptr;
    ASSERT_TRUE(source.GetPatient(instance, patient));
    // In ISO_IR_100 (Latin-1) the u with umlaut is the single byte FC; in UTF-8 it is the two
    // bytes C3 BC.
    patient->m_PatientName.FromCharSetString(MultiCharSetDataType(CharSet::ISO_IR_100), "M\xFCller^J\xF6rg");
    ASSERT_TRUE(adapter->WriteInstance(instance, path, nullptr, nullptr));
    // The search text is UTF-8 too, so it can match the stored name: "M" and the two bytes of the
    // umlaut are its first two letters.
    ASSERT_EQ(1, FillWith(SQLiteDataAdapter::ByLastName, "M\xC3\xBC"));
    EXPECT_EQ("M\xC3\xBCller", LoadedLastName());
    // Reads the stored bytes with another program, so a conversion error undone on reading would
    // still show.
    if (OrvaneTest::HaveTool("sqlite3")) {
        EXPECT_EQ("M\xC3\xBCller|J\xC3\xB6rg\n",
                  OrvaneTest::ToolOutput({"sqlite3", "-batch", path, "SELECT LastName, FirstName FROM Patient;"}));
    }
}

// Checks the file with the sqlite3 program, which knows nothing of the adapter: the table names,
// the integrity of the file and how values are stored. It also shows that the index is kept
// unencrypted.
TEST_F(PatientIndex, TheSqliteProgramReadsTheIndexAndItsSevenTables) {
    if (!OrvaneTest::HaveTool("sqlite3")) {
        GTEST_SKIP() << "sqlite3 is not installed";
    }
    ASSERT_TRUE(Write(SOPClass::CTImageStorage, {"ID-1", "Smith", "Anna"}));
    std::string tables = OrvaneTest::ToolOutput(
        {"sqlite3", "-batch", path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;"});
    EXPECT_EQ("Equipment\nImage\nInstance\nPatient\nPresentationState\nSeries\nStudy\n", tables);
    EXPECT_EQ("ok\n", OrvaneTest::ToolOutput({"sqlite3", "-batch", path, "PRAGMA integrity_check;"}));
    // The birth date 19700102 is stored with a time of zeros, which a prefix search such as "1992"
    // does not mind. Nothing follows the last bar, as no SSN was given.
    EXPECT_EQ("Smith|Anna|F|19700102000000|\n",
              OrvaneTest::ToolOutput(
                  {"sqlite3", "-batch", path, "SELECT LastName, FirstName, Sex, BirthDate, SSN FROM Patient;"}));
    // The first 1 is the number of images, the second says that the image points to the instance.
    EXPECT_EQ("1|1\n", OrvaneTest::ToolOutput({"sqlite3", "-batch", path,
                                               "SELECT count(*), InstanceFK = (SELECT InstancePK FROM Instance)"
                                               " FROM Image;"}));
}

TEST(PatientIndexFactory, TheFactoryMakesTheAdapterOnceRegistered) {
    // Registration comes first: the factory makes this adapter once its type is registered.
    ASSERT_TRUE(DataAdapterModule::SQLiteModule::RegisterSQLiteDataAdapter());
    auto withPath = DataAdapterModule::CreateDataAdapter(DataAdapterType::SQLite, "/tmp/some.db");
    ASSERT_NE(nullptr, withPath);
    EXPECT_EQ(DataAdapterType::SQLite, withPath->GetAdapterType());
    // The factory returns the general adapter type, so the cast proves which class was made.
    auto* adapter = dynamic_cast<SQLiteDataAdapter*>(withPath.get());
    ASSERT_NE(nullptr, adapter);
    EXPECT_EQ("/tmp/some.db", adapter->GetPath());
    // Without a path the adapter is still made, with an empty one; a path can come later, as a
    // write brings its own.
    auto bare = DataAdapterModule::CreateDataAdapter(DataAdapterType::SQLite);
    ASSERT_NE(nullptr, dynamic_cast<SQLiteDataAdapter*>(bare.get()));
    EXPECT_EQ("", dynamic_cast<SQLiteDataAdapter*>(bare.get())->GetPath());
}

} // namespace
