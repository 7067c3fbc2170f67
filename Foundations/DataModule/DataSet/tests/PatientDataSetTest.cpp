/*
 * Exercises a patient data set from row creation to removal: rows are made by the set's New
 * methods, linked to a parent by an Add call, then looked up, gathered or removed. The fixture
 * holds one set and its helpers build the chain from patient through study and series to equipment
 * or instance, returning raw pointers the tests do not delete. A parent has to be added before its
 * children, so calls nest from the outside in, as in Instance(Series(Study(Patient()))). Some
 * tests set up a second data set to show how the comparer, the set's type and row ownership change
 * the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DataSet/DataTableInterface.h"
#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRowCollectionMerger.h"
#include "DataSet/LoosyPatientDataSetComparer.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/PresentationStateDataRow.h"
#include "RowFixtures.h"

using namespace Orvane::DataModule;

namespace {

constexpr SOPClass::Enum kCT = SOPClass::CTImageStorage;
constexpr SOPClass::Enum kDX = SOPClass::DigitalXRayImageStorage_ForPresentation;
constexpr SOPClass::Enum kMammo = SOPClass::DigitalMammographyXRayImageStorage_ForProcessing;

// Builds patient data the way a reader does.
class PatientData : public ::testing::Test {
protected:
    // The ID is set before the row is added, so that a set with a comparer can use it in the
    // duplicate check. Two calls with the default ID make equal patients, which the fixture's set
    // accepts as long as no comparer is installed.
    PatientDataRow* Patient(const char* id = "P-1") {
        PatientDataRow* row = m_Set.NewPatientRow();
        row->m_PatientID.SetValue(id);
        // The non-fatal EXPECT_TRUE is needed in these helpers, since ASSERT_TRUE returns without
        // a value and does not compile in a function that returns a pointer.
        EXPECT_TRUE(m_Set.AddPatient(row, true));
        return row;
    }
    StudyDataRow* Study(PatientDataRow* patient) {
        StudyDataRow* row = m_Set.NewStudyRow();
        EXPECT_TRUE(m_Set.AddStudy(patient, row, true));
        return row;
    }
    // The SOP class given here is the one Equipment and Instance ask the series for later, so it
    // decides which rows the series accepts.
    SeriesDataRow* Series(StudyDataRow* study, SOPClass::Enum sopClass = kCT) {
        SeriesDataRow* row = m_Set.NewSeriesRow(sopClass);
        EXPECT_TRUE(m_Set.AddSeries(study, row, true));
        return row;
    }
    // Makes the row for the series' own SOP class, because AddEquipment refuses one that does not
    // fit. A series takes a single equipment, so a second call for the same series reports a
    // failure.
    EquipmentDataRow* Equipment(SeriesDataRow* series) {
        EquipmentDataRow* row = m_Set.NewEquipmentRow(series->GetSOPClass());
        EXPECT_TRUE(m_Set.AddEquipment(series, row));
        return row;
    }
    // Takes the SOP class from the series so that the instance fits. Tests of a mismatch call
    // NewInstanceRow directly with another class.
    InstanceDataRow* Instance(SeriesDataRow* series) {
        InstanceDataRow* row = m_Set.NewInstanceRow(series->GetSOPClass());
        EXPECT_TRUE(m_Set.AddInstance(series, row, true));
        return row;
    }
    // Sums one of two separate counts over the tables: with true the rows that were made but not
    // added, with false the rows that were added. A row waiting to be added is therefore missing
    // from Rows(false).
    std::size_t Rows(bool newRows) const {
        std::size_t count = 0;
        for (const DataTable* table : m_Set.GetTables()) {
            count += table->GetRowCount(newRows);
        }
        return count;
    }

    // GoogleTest constructs a new fixture for each test, so the set starts empty and without a
    // comparer every time.
    PatientDataSet m_Set;
};

} // namespace

// Four relations match the four parent links the Add calls make: study to patient, series to
// study, and both equipment and instance to series.
TEST_F(PatientData, NewDataSetHasItsTablesAndRelationsAndNothingElse) {
    EXPECT_TRUE(m_Set.IsInitialized());
    EXPECT_EQ(m_Set.GetDataSetType(), DataSetType::Patient);
    EXPECT_EQ(m_Set.GetTables().GetCount(), 5u);
    EXPECT_EQ(m_Set.GetRelations().GetCount(), 4u);
    EXPECT_EQ(m_Set.GetComparer(), nullptr);
    // Counts cannot be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(m_Set.GetPatientCount() + m_Set.GetStudyCount() + m_Set.GetSeriesCount() +
                  m_Set.GetInstanceCount(),
              0u);
    // Gathered in a std::set, so the order of the tables does not matter to the comparison.
    std::set<std::string> names;
    for (const DataTable* table : m_Set.GetTables()) {
        names.insert(table->GetName());
    }
    EXPECT_EQ(names, (std::set<std::string>{"Patients", "Studies", "Series", "Equipments", "Instances"}));
}

// A duplicate is refused when two things come together: a comparer that finds the rows equal, and
// true as the last argument of AddPatient. The test leaves out one of them at a time.
TEST_F(PatientData, DuplicatePatientIsRefusedOnlyWithAComparerAndTheCheck) {
    Patient("P-1");
    Patient("P-1");
    EXPECT_EQ(m_Set.GetPatientCount(), 2u) << "without comparer nothing is a duplicate";

    PatientDataSet merged;
    ASSERT_TRUE(merged.SetComparer(std::make_unique<LoosyPatientDataSetComparer>(true)));
    PatientDataRow* first = merged.NewPatientRow();
    PatientDataRow* second = merged.NewPatientRow();
    PatientDataRow* unchecked = merged.NewPatientRow();
    for (PatientDataRow* row : {first, second, unchecked}) {
        row->m_PatientID.SetValue("P-1");
    }
    ASSERT_TRUE(merged.AddPatient(first, true));
    EXPECT_FALSE(merged.AddPatient(second, true));
    // Refusal as a duplicate leaves the row New, so it can still serve as the pattern for
    // FindPatient, which returns the equal row already in the set.
    EXPECT_EQ(second->GetState(), DataRowState::New);
    PatientDataRow* found = nullptr;
    EXPECT_TRUE(merged.FindPatient(second, found));
    EXPECT_EQ(found, first);
    // Without the check the comparer has no say, and the set ends up with two patients of ID P-1.
    EXPECT_TRUE(merged.AddPatient(unchecked, false));
    EXPECT_EQ(merged.GetPatientCount(), 2u);
}

// A refused parent has a lasting effect on the child: the study leaves its table and becomes
// Detached, unlike a refused duplicate, which stays New. Such a row cannot be added later and has
// to be made again.
TEST_F(PatientData, StudyUnderAPatientNeverAddedStaysOut) {
    PatientDataRow* patient = m_Set.NewPatientRow();
    StudyDataRow* study = m_Set.NewStudyRow();
    EXPECT_FALSE(m_Set.AddStudy(patient, study, true));
    EXPECT_EQ(study->GetState(), DataRowState::Detached);
    EXPECT_EQ(study->GetTable(), nullptr);
    // Patient() returns a patient that is in the set, so this time the refusal comes from the
    // detached study.
    EXPECT_FALSE(m_Set.AddStudy(Patient(), study, true));
    EXPECT_EQ(m_Set.GetStudyCount(), 0u);
}

// Covers the two rules of AddEquipment: the kind of equipment has to match the kind of series, and
// a series that already has one takes no other.
TEST_F(PatientData, EquipmentMustFitItsSeriesAndComesOnce) {
    StudyDataRow* study = Study(Patient());
    SeriesDataRow* ct = Series(study, kCT);
    SeriesDataRow* plain = Series(study, kMammo);
    SeriesDataRow* dx = Series(study, kDX);
    EXPECT_FALSE(m_Set.AddEquipment(ct, m_Set.NewEquipmentRow(kDX))) << "a DX equipment on a CT series";
    EXPECT_TRUE(m_Set.AddEquipment(plain, m_Set.NewEquipmentRow(kMammo))) << "plain with plain";
    EXPECT_FALSE(m_Set.AddEquipment(plain, m_Set.NewEquipmentRow(kMammo))) << "a second equipment";
    EquipmentDataRow* dxEquipment = m_Set.NewEquipmentRow(kDX);
    // NewEquipmentRow returns the base type; the cast shows that the SOP class made it build the
    // DX subclass.
    ASSERT_NE(dynamic_cast<DxEquipmentDataRow*>(dxEquipment), nullptr);
    EXPECT_TRUE(m_Set.AddEquipment(dx, dxEquipment));
    EquipmentDataRow* found = nullptr;
    EXPECT_TRUE(m_Set.GetEquipment(dx, found));
    EXPECT_EQ(found, dxEquipment);
    // The CT series got no equipment because its only candidate was refused. The variable still
    // points to the DX row from the lookup before, so the null afterwards shows that a failed
    // lookup resets it.
    EXPECT_FALSE(m_Set.GetEquipment(ct, found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(PatientData, InstanceMustFitItsSeries) {
    StudyDataRow* study = Study(Patient());
    SeriesDataRow* plain = Series(study, kMammo);
    SeriesDataRow* ct = Series(study, kCT);
    InstanceDataRow* image = m_Set.NewInstanceRow(kMammo);
    // The mammography class has no row type of its own here: the row is a general image, and it
    // fits the series made for the same class.
    EXPECT_EQ(image->GetRowType(), DataRowType::GeneralImage);
    EXPECT_TRUE(m_Set.AddInstance(plain, image, true));
    EXPECT_FALSE(m_Set.AddInstance(ct, m_Set.NewInstanceRow(kDX), true)) << "a DX instance in a CT series";
    EXPECT_TRUE(m_Set.AddInstance(ct, m_Set.NewInstanceRow(kCT), true));
    // NewInstanceRow stamps the SOP class on the row. Once that stamp is null the row is refused,
    // even though it was made for CT and goes to a CT series.
    InstanceDataRow* unstamped = m_Set.NewInstanceRow(kCT);
    unstamped->m_SOPClassUID.SetNull();
    EXPECT_FALSE(m_Set.AddInstance(ct, unstamped, true)) << "a SOP class that is not set matches nothing";
}

// Walks each link upwards through the free functions, then checks the failures: an unlinked row or
// a null argument gives null or false, not a crash.
TEST_F(PatientData, ParentsAreFoundThroughTheRelations) {
    PatientDataRow* patient = Patient();
    StudyDataRow* study = Study(patient);
    SeriesDataRow* series = Series(study);
    EquipmentDataRow* equipment = Equipment(series);
    InstanceDataRow* instance = Instance(series);

    EXPECT_EQ(GetInstanceSeries(instance), series);
    EXPECT_EQ(GetInstanceStudy(instance), study);
    EXPECT_EQ(GetInstancePatient(instance), patient);
    EXPECT_EQ(GetInstanceEquipment(instance), equipment);
    EXPECT_EQ(GetSeriesEquipment(series), equipment);
    EXPECT_EQ(GetSeriesStudy(series), study);
    EXPECT_EQ(GetSeriesPatient(series), patient);
    EXPECT_EQ(GetStudyPatient(study), patient);
    DataCollection<InstanceDataRow*> instances;
    EXPECT_TRUE(GetSeriesInstances(series, instances));
    EXPECT_TRUE(instances.Contains(instance));

    InstanceDataRow* waiting = m_Set.NewInstanceRow(kCT);
    // Starts as a valid pointer, so that the null after the failed GetPatient proves the call
    // wrote to it.
    PatientDataRow* none = patient;
    EXPECT_FALSE(m_Set.GetPatient(waiting, none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(GetInstancePatient(waiting), nullptr);
    EXPECT_EQ(GetInstancePatient(nullptr), nullptr);
    // The collection still holds the instance from the call above; a failed call empties it rather
    // than leaving old rows behind.
    EXPECT_FALSE(GetSeriesInstances(nullptr, instances));
    EXPECT_EQ(instances.GetCount(), 0u);
}

TEST_F(PatientData, OwningDataSetIsAPatientOrTransferDataSet) {
    InstanceDataRow* instance = Instance(Series(Study(Patient())));
    EXPECT_EQ(GetOwningPatientDataSet(instance), &m_Set);
    // A row that was made but not added has no owning set yet, although m_Set created it.
    EXPECT_EQ(GetOwningPatientDataSet(m_Set.NewPatientRow()), nullptr) << "not in a table yet";

    CorePatientDataSet transfer(DataSetType::Transfer);
    PatientDataRow* transferred = transfer.NewPatientRow();
    ASSERT_TRUE(transfer.AddPatient(transferred));
    EXPECT_EQ(GetOwningPatientDataSet(transferred), &transfer);

    // Holds the same row class as a patient data set, in a set of type WorkItem. The null result
    // shows that the type of the set decides, not the class of the row.
    DataSet workItems(DataSetType::WorkItem);
    auto* table = new DataTableInterface<PatientDataRow>("WorkItems");
    ASSERT_TRUE(workItems.AddTable(table));
    PatientDataRow* item = table->NewRow();
    ASSERT_TRUE(table->AddRow(item, false));
    EXPECT_EQ(GetOwningPatientDataSet(item), nullptr);
}

// Gathers over several levels: from a study through its series, and from a patient through its
// studies as well.
TEST_F(PatientData, AllInstancesOfAStudyAcrossItsSeries) {
    PatientDataRow* patient = Patient();
    StudyDataRow* study = Study(patient);
    std::set<InstanceDataRow*> expected;
    for (int s = 0; s < 2; ++s) {
        SeriesDataRow* series = Series(study);
        for (int i = 0; i < 3; ++i) {
            expected.insert(Instance(series));
        }
    }
    // A series without instances must neither end the gathering nor make it fail.
    Series(study); // without instances
    DataCollection<InstanceDataRow*> all;
    ASSERT_TRUE(m_Set.GetAllInstances(study, all));
    // The comparison ignores order and would hide a row reported twice; the exact count further
    // down covers that.
    EXPECT_EQ(std::set<InstanceDataRow*>(all.begin(), all.end()), expected);

    Instance(Series(Study(patient)));
    ASSERT_TRUE(m_Set.GetAllInstances(patient, all));
    // Six instances of the first study and one of the second, 2 * 3 + 1 = 7.
    EXPECT_EQ(all.GetCount(), 7u);

    StudyDataRow* outside = m_Set.NewStudyRow();
    // A study that was not added is an error: the result is false and the seven rows gathered
    // before are dropped. The patient without studies below succeeds with an empty collection, so
    // false does not mean that nothing was found.
    EXPECT_FALSE(m_Set.GetAllInstances(outside, all));
    EXPECT_EQ(all.GetCount(), 0u);
    PatientDataRow* lonely = Patient("P-2");
    EXPECT_TRUE(m_Set.GetAllInstances(lonely, all));
    EXPECT_EQ(all.GetCount(), 0u);
}

// ForEach hands each row to the merger and returns false as soon as the merger does. The merger
// refuses when it has no target or when the target already holds the row.
TEST(InstanceMerger, StopsOnARowAlreadyGatheredAndWithoutTarget) {
    PatientDataSet set;
    DataCollection<InstanceDataRow*> source;
    source.Add(set.NewInstanceRow(SOPClass::CTImageStorage));
    source.Add(set.NewInstanceRow(SOPClass::CTImageStorage));
    InstanceDataRowCollectionMerger nowhere(nullptr);
    EXPECT_FALSE(source.ForEach(nowhere));

    DataCollection<InstanceDataRow*> target;
    InstanceDataRowCollectionMerger merger(&target);
    EXPECT_TRUE(source.ForEach(merger));
    EXPECT_EQ(target.GetCount(), 2u);
    EXPECT_FALSE(source.ForEach(merger)) << "the first row is already there";
}

// Removal goes down from the series to its children but leaves the sibling series alone. It also
// clears the rows that were waiting to be added.
TEST_F(PatientData, RemovingASeriesTakesItsEquipmentAndImagesAndDeletesWaitingRows) {
    StudyDataRow* study = Study(Patient());
    SeriesDataRow* series = Series(study);
    SeriesDataRow* sibling = Series(study);
    Equipment(series);
    for (int i = 0; i < 3; ++i) {
        Instance(series);
    }
    Instance(sibling);
    m_Set.NewInstanceRow(kCT); // made, never added
    // Nine rows: one patient, one study, two series, one equipment and four instances. The waiting
    // instance is not among them, or the difference below would be six.
    const std::size_t before = Rows(false);

    ASSERT_TRUE(m_Set.RemoveSeries(series));
    // RemoveSeries takes the pointer by reference and nulls it on success, so the caller keeps no
    // dangling pointer. Other copies of the pointer are not touched.
    EXPECT_EQ(series, nullptr);
    EXPECT_EQ(before - Rows(false), 5u) << "the series, its equipment and its three images";
    EquipmentDataRow* equipment = nullptr;
    EXPECT_FALSE(m_Set.GetEquipment(sibling, equipment));
    EXPECT_EQ(Rows(true), 0u) << "removed rows and rows never added are deleted";
    DataCollection<SeriesDataRow*> left;
    ASSERT_TRUE(m_Set.GetChildSeries(study, left));
    EXPECT_EQ(left.GetCount(), 1u);
    EXPECT_TRUE(left.Contains(sibling));

    SeriesDataRow* missing = nullptr;
    EXPECT_FALSE(m_Set.RemoveSeries(missing));
}

TEST_F(PatientData, RowsOfAnotherDataSetAreNotRemoved) {
    PatientDataSet other;
    PatientDataRow* patient = other.NewPatientRow();
    ASSERT_TRUE(other.AddPatient(patient));
    StudyDataRow* study = other.NewStudyRow();
    ASSERT_TRUE(other.AddStudy(patient, study));
    StudyDataRow* foreign = study;
    // A refused removal leaves the pointer as it was. The call gets the copy named foreign, so
    // study stays usable for the checks below whatever happens to the argument.
    EXPECT_FALSE(m_Set.RemoveStudy(foreign));
    EXPECT_EQ(foreign, study);
    PatientDataRow* parent = nullptr;
    EXPECT_TRUE(other.GetPatient(study, parent)) << "still in its own data set, still linked";
    EXPECT_EQ(parent, patient);
}

TEST_F(PatientData, ReaderFillsUnchangedRowsAndEventsReportEachAdd) {
    std::vector<DataRow*> added;
    m_Set.PatientAdded().AddHandler([&added](DataRowEventArgs<PatientDataRow>* args) {
        EXPECT_EQ(args->GetValue(), 0);
        added.push_back(args->GetRow());
    });
    m_Set.InstanceAdded().AddHandler(
        [&added](DataRowEventArgs<InstanceDataRow>* args) { added.push_back(args->GetRow()); });
    // While filling is on, added rows end as Unchanged instead of Added, which is how rows read
    // from storage differ from new ones. It has to be switched off again, as the last line shows
    // with a row that becomes Added.
    m_Set.SetFilling(true);
    PatientDataRow* patient = Patient();
    SeriesDataRow* series = Series(Study(patient));
    InstanceDataRow* instance = Instance(series);
    m_Set.SetFilling(false);
    EXPECT_EQ(patient->GetState(), DataRowState::Unchanged);
    EXPECT_EQ(instance->GetState(), DataRowState::Unchanged);
    // Events are raised during filling too, in the order of the adds. Study and series are missing
    // because only patients and instances have a handler here.
    EXPECT_EQ(added, (std::vector<DataRow*>{patient, instance}));
    EXPECT_EQ(Instance(series)->GetState(), DataRowState::Added);
}

TEST_F(PatientData, FindsEqualRowsUnderTheGivenParent) {
    // With false the comparer matches instances by their UID; with true, further down, instances
    // count as distinct even when their UIDs are equal.
    ASSERT_TRUE(m_Set.SetComparer(std::make_unique<LoosyPatientDataSetComparer>(false)));
    StudyDataRow* study = Study(Patient());
    // Set after the row was added, which is enough because the lookup compares the values rows
    // hold at that time.
    study->m_StudyInstanceUID.SetValue("1.2.3");
    SeriesDataRow* series = Series(study);
    series->m_SeriesInstanceUID.SetValue("1.2.3.4");
    InstanceDataRow* instance = Instance(series);
    instance->m_SOPInstanceUID.SetValue("1.2.3.4.5");

    StudyDataRow* studyAgain = m_Set.NewStudyRow();
    studyAgain->m_StudyInstanceUID.SetValue("1.2.3");
    StudyDataRow* foundStudy = nullptr;
    PatientDataRow* patient = GetStudyPatient(study);
    EXPECT_TRUE(m_Set.FindStudy(patient, studyAgain, foundStudy));
    EXPECT_EQ(foundStudy, study);
    // The check in AddStudy refuses the same row that FindStudy has just matched.
    EXPECT_FALSE(m_Set.AddStudy(patient, studyAgain, true));

    // The clone carries the UID of its source but is not linked to a study, so the parent is
    // passed to the lookup.
    SeriesDataRow* seriesAgain = m_Set.CloneSeriesRow(series);
    SeriesDataRow* foundSeries = nullptr;
    EXPECT_TRUE(m_Set.FindSeries(study, seriesAgain, foundSeries));
    EXPECT_EQ(foundSeries, series);

    InstanceDataRow* instanceAgain = m_Set.CloneInstanceRow(instance);
    InstanceDataRow* foundInstance = nullptr;
    EXPECT_TRUE(m_Set.FindInstance(series, instanceAgain, foundInstance));
    EXPECT_EQ(foundInstance, instance);

    // Installing a second comparer replaces the first, and the same pair of instances no longer
    // matches. The add below therefore passes its check and leaves two instances with one UID in
    // the series.
    ASSERT_TRUE(m_Set.SetComparer(std::make_unique<LoosyPatientDataSetComparer>(true)));
    EXPECT_FALSE(m_Set.FindInstance(series, instanceAgain, foundInstance)) << "instances kept distinct";
    EXPECT_EQ(foundInstance, nullptr);
    EXPECT_TRUE(m_Set.AddInstance(series, instanceAgain, true));
}

TEST_F(PatientData, PresentationStatesOfAnImage) {
    SeriesDataRow* images = Series(Study(Patient()));
    InstanceDataRow* image = Instance(images);
    // The states go into a series of their own in the same study, because an instance has to fit
    // the SOP class of its series.
    SeriesDataRow* states =
        Series(GetSeriesStudy(images), SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass);
    InstanceDataRow* state = Instance(states);
    ASSERT_TRUE(state->IsOfCategory(DataRowCategory::PresentationState));

    DataCollection<InstanceDataRow*> rows;
    ASSERT_TRUE(m_Set.GetPresentationStateRows(rows));
    EXPECT_EQ(rows.GetCount(), 1u);
    EXPECT_TRUE(rows.Contains(state));

    // States refer to an image by its UID, so without one the question cannot be answered: the
    // call fails and empties the collection.
    EXPECT_FALSE(m_Set.GetPresentationStates(image, rows)) << "the image's UID is not set";
    EXPECT_EQ(rows.GetCount(), 0u);
    image->m_SOPInstanceUID.SetValue("1.2.3.9");
    // Puts a row into the collection, so that the zero count shows that a successful call without
    // matches clears it too.
    rows.Add(image);
    EXPECT_TRUE(m_Set.GetPresentationStates(image, rows));
    EXPECT_EQ(rows.GetCount(), 0u) << "the state references no image yet";
    EXPECT_TRUE(m_Set.GetPresentationStates(image, 2, rows));
    EXPECT_EQ(rows.GetCount(), 0u);
}
